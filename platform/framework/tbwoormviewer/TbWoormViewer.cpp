// Reports run by namespace and functions called by name.
