#pragma once

#include "game/UpgradeItemModel.h"
#include "platform/core/Ref.h"

#include <vector>

namespace lt {
class Entity;
}

class UpgradeItem;
struct UpgradeItemCategory;

// Builds, refreshes and gates the rows of one upgrade tab; the in-run board and the factory
// load their tabs the same way. Row i always shows catalogue item i.
class UpgradeItemRows {
public:
    // Rows made from the template on the first load, every row refreshed, every row hidden and
    // detached, then the rows named by the unlocked sets shown in set order, within a set in
    // the order of its names.
    static void Load(std::vector<lt::Ref<UpgradeItem>>& rows, UpgradeItem& rowTemplate, lt::Entity& container,
                     const UpgradeItemCategory& category);
    // Every row's texts from its catalogue item.
    static void Refresh(const std::vector<lt::Ref<UpgradeItem>>& rows,
                        std::vector<UpgradeItemModel>& catalogue);

private:
    static void Build(std::vector<lt::Ref<UpgradeItem>>& rows, UpgradeItem& rowTemplate,
                      lt::Entity& container, size_t count);
    static void HideAll(const std::vector<lt::Ref<UpgradeItem>>& rows);
    static void ShowUnlocked(const std::vector<lt::Ref<UpgradeItem>>& rows, lt::Entity& container,
                             const UpgradeItemCategory& category);
    static void Attach(UpgradeItem& row, lt::Entity& container);
};
