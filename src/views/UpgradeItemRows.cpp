/*
 * Makes one row per configuration record out of a template row, keeps the rows for later loads and
 * shows those whose record name stands in an unlocked set. Load runs the steps in a fixed order:
 * build once, refresh the texts, hide all, show the unlocked. The index ties everything together:
 * row i belongs to model i and record i, so the lists must keep the same order.
 */
#include "views/UpgradeItemRows.h"

#include "game/ItemLock.h"
#include "game/UpgradeItemData.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "views/UpgradeItem.h"
#include "views/UpgradeItemCategory.h"

#include <algorithm>

void UpgradeItemRows::Load(std::vector<lt::Ref<UpgradeItem>>& rows, UpgradeItem& rowTemplate,
                           lt::Entity& container, const UpgradeItemCategory& category) {
    // The records of the first load fix the number of rows; later loads reuse them.
    if (rows.empty()) Build(rows, rowTemplate, container, category.records.size());
    Refresh(rows, category.catalogue);
    HideAll(rows);
    ShowUnlocked(rows, container, category);
}

void UpgradeItemRows::Refresh(const std::vector<lt::Ref<UpgradeItem>>& rows,
                              std::vector<UpgradeItemModel>& catalogue) {
    // The shorter list sets the limit, so a row without a model keeps its texts.
    const size_t count = std::min(rows.size(), catalogue.size());
    for (size_t i = 0; i < count; ++i)
        if (UpgradeItem* row = rows[i].get()) row->InitView(catalogue[i]);
}

void UpgradeItemRows::Build(std::vector<lt::Ref<UpgradeItem>>& rows, UpgradeItem& rowTemplate,
                            lt::Entity& container, size_t count) {
    rowTemplate.entity().setLocalPosition({0, 0, 0});
    rowTemplate.entity().setLocalScale({1, 1, 1});
    rowTemplate.itemID = 0;
    // The template itself becomes row 0, so five records need four clones. With no records this
    // one row still exists, and ShowUnlocked leaves it hidden.
    rows.emplace_back(rowTemplate);
    for (size_t i = 1; i < count; ++i) {
        lt::Entity& clone = rowTemplate.scene().instantiate(rowTemplate.entity(), {0, 0, 0});
        UpgradeItem& row = *clone.getComponent<UpgradeItem>();
        row.AdoptOwnWidgets();
        row.itemID = static_cast<int32_t>(i);
        Attach(row, container);
        rows.emplace_back(row);
    }
}

void UpgradeItemRows::HideAll(const std::vector<lt::Ref<UpgradeItem>>& rows) {
    for (const lt::Ref<UpgradeItem>& row : rows) {
        if (!row) continue;
        row->entity().setActive(false);
        // Detached as well as hidden, so ShowUnlocked can parent the rows afresh in set order
        // instead of row order.
        row->entity().setParent(nullptr);
    }
}

void UpgradeItemRows::ShowUnlocked(const std::vector<lt::Ref<UpgradeItem>>& rows, lt::Entity& container,
                                   const UpgradeItemCategory& category) {
    // Without sets the clamp below would get an upper bound of -1, under its lower bound of 0,
    // which std::clamp does not allow.
    if (category.sets.empty()) return;
    // A saved level past the last set (a damaged save) shows every set rather than reading past the list.
    const auto lastSet = static_cast<size_t>(
        std::clamp<int32_t>(category.unlockLevel, 0, static_cast<int32_t>(category.sets.size()) - 1));
    const size_t count = std::min(rows.size(), category.records.size());
    // The last set is included: of three sets, level 0 shows the first, level 1 the first two, and
    // level 7 is clamped to 2 and shows all three.
    for (size_t s = 0; s <= lastSet; ++s)
        for (const std::string& name : category.sets[s].attSet)
            for (size_t i = 0; i < count; ++i)
                if (rows[i] && category.records[i].nameID == name) {
                    rows[i]->entity().setActive(true);
                    Attach(*rows[i], container);
                }
}

void UpgradeItemRows::Attach(UpgradeItem& row, lt::Entity& container) {
    row.entity().setParent(&container);
    // Set after the parent, as both values are relative to it.
    row.entity().setLocalPosition({0, 0, 0});
    row.entity().setLocalScale({1, 1, 1});
}
