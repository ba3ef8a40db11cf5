#pragma once
// A purchase line's packs give its quantity only while the purchase parameters count the
// empties by packs: a line saved with packs and no quantity otherwise stores quantity 0. The
// save warns of each such line, naming the parameter that governs it and what to type.
#include <vector>

class CDiagnostic;

namespace hubparts {
struct GridLine;
}

namespace cratestables {
class TVodezAzeduvazDefault;
}

namespace cratespurchaseshooks {

class PacksWithoutQuantity {
public:
    static void Warn(const std::vector<hubparts::GridLine>& lines,
                     const cratestables::TVodezAzeduvazDefault* params, CDiagnostic& messages);
};

}  // namespace cratespurchaseshooks
