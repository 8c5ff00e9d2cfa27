#pragma once

// Which ad network serves rewarded ads and interstitials.
enum class ADS_TYPE {
    PRIMARY = 0,
    SECONDARY = 1,
    MEDIATION = 2 // the primary network first, the secondary one when the primary has no ad ready
};
