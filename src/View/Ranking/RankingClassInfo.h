#pragma once

// A run class's icon and name. Its templates are RankingClassBadge and RankingClassLine.

#include "API/Master/RankingTables.h"
#include "Common/Prelude.h"

namespace Zd::View {

class RankingClassInfo : public Component {
public:
    // An empty row changes nothing; an unknown id throws.
    void UpdateRankingClassInfo(const Row<RunClassEntity>& runClass) const;
    void UpdateRankingClassInfo(int runClassId) const;

private:
    Bound<Image> imageClass{this, "imageClass"};
    Bound<Text> textClassName{this, "textClassName"};
};

}  // namespace Zd::View
