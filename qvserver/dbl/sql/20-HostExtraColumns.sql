-- Searches on the extra columns of host tables. The host's own key leads with the
-- customer/supplier type, which the branch-by-storage search does not give.
CREATE INDEX IF NOT EXISTS IX_ERP_CustSuppBranches_BranchStorage ON ERP_CustSuppBranches (CustSupp, BranchStorage);
