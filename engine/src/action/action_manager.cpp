#include "engine/action/action_manager.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

struct Slot {
    RefPtr<Action> action;          // null once removed during an update; the slot is dropped after it
    std::uint64_t firstUpdate = 0;  // number of the first update allowed to step the action
};

struct TargetEntry {
    RefPtr<Node> target;
    std::vector<Slot> slots;
    bool paused = false;
};

}  // namespace

// Slots and entries are only marked while an update runs, and compacted when it ends, so that indices stay
// valid for the loop whatever the call-backs do. Removed actions and released targets are parked until
// then, so nothing that is still on the call stack dies.
struct ActionManager::Impl {
    std::vector<std::unique_ptr<TargetEntry>> entries;  // in order of arrival
    std::unordered_map<const Node*, TargetEntry*> byTarget;
    std::uint64_t updatesStarted = 0;
    bool updating = false;
    std::vector<RefPtr<Action>> parkedActions;
    // Entries whose target has left them, kept in place between updates until they are many: dropping each
    // at once would make stopping every node of a big scene quadratic.
    std::size_t leftEntries = 0;

    TargetEntry* find(const Node* target) const {
        auto found = byTarget.find(target);
        return found == byTarget.end() ? nullptr : found->second;
    }

    TargetEntry& entryFor(Node* target, bool paused) {
        if (TargetEntry* entry = find(target))
            return *entry;
        auto entry = std::make_unique<TargetEntry>();
        entry->target = target;
        entry->paused = paused;
        TargetEntry* raw = entry.get();
        entries.push_back(std::move(entry));
        byTarget.emplace(target, raw);
        return *raw;
    }

    // Stops the action in the slot and takes it out; during an update it is parked until the update ends.
    void removeSlot(Slot& slot) {
        RefPtr<Action> action = std::move(slot.action);
        if (!action)
            return;
        if (action->isRunning())
            action->stop();
        if (updating)
            parkedActions.push_back(std::move(action));
    }

    // Drops removed slots and entries left without actions, releasing their targets last.
    void compact() {
        std::vector<RefPtr<Node>> released;
        for (auto& entry : entries) {
            std::erase_if(entry->slots, [](const Slot& slot) { return !slot.action; });
            if (entry->slots.empty() && entry->target) {
                byTarget.erase(entry->target.get());
                released.push_back(std::move(entry->target));
            }
        }
        dropLeftEntries();
        // Releasing may delete nodes whose destructors call back in here; the tables are consistent by now.
        released.clear();
    }

    void dropLeftEntries() {
        std::erase_if(entries, [](const auto& entry) { return entry->slots.empty(); });
        leftEntries = 0;
    }

    void compactTarget(TargetEntry& entry) {
        if (updating)
            return;
        std::erase_if(entry.slots, [](const Slot& slot) { return !slot.action; });
        if (!entry.slots.empty())
            return;
        RefPtr<Node> target = std::move(entry.target);
        byTarget.erase(target.get());
        if (++leftEntries * 2 > entries.size())
            dropLeftEntries();
    }

    void stepEntry(std::size_t entryIndex, float elapsedSeconds, std::uint64_t updateNumber) {
        // Entries are not erased while updating, and each is reached again through the vector, because a
        // call-back may add entries and so move the vector.
        for (std::size_t i = 0; i < entries[entryIndex]->slots.size(); ++i) {
            TargetEntry& entry = *entries[entryIndex];
            if (entry.paused)
                return;
            Slot& slot = entry.slots[i];
            if (!slot.action || slot.firstUpdate > updateNumber)
                continue;
            Action* action = slot.action.get();
            action->step(elapsedSeconds);
            // The step may have removed the action, or added slots (which moves the slot vector).
            Slot& after = entries[entryIndex]->slots[i];
            if (after.action.get() == action && action->isDone())
                removeSlot(after);
        }
    }
};

ActionManager& ActionManager::shared() {
    // Never destroyed: nodes released at exit would call back into a destroyed manager.
    static ActionManager* manager = new ActionManager();
    return *manager;
}

ActionManager::ActionManager() : impl_(std::make_unique<Impl>()) {}

ActionManager::~ActionManager() = default;

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    ENGINE_CHECK_OR_RETURN(action && target, , "ActionManager::addAction needs an action and a target");
    ENGINE_CHECK_OR_RETURN(!action->isRunning(), ,
                           "ActionManager::addAction: the action is already running; run a clone of it");
    TargetEntry& entry = impl_->entryFor(target, paused);
    entry.slots.push_back(Slot{action, impl_->updatesStarted + 1});
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    // The original target stays set after stop, so an action stopped by hand is still found.
    TargetEntry* entry = action ? impl_->find(action->getOriginalTarget()) : nullptr;
    if (!entry)
        return;
    for (Slot& slot : entry->slots) {
        if (slot.action.get() != action)
            continue;
        impl_->removeSlot(slot);
        impl_->compactTarget(*entry);
        return;
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    TargetEntry* entry = impl_->find(target);
    if (!entry)
        return;
    for (Slot& slot : entry->slots) {
        if (slot.action && slot.action->getTag() == tag) {
            impl_->removeSlot(slot);
            impl_->compactTarget(*entry);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    TargetEntry* entry = impl_->find(target);
    if (!entry)
        return;
    // Stopping an action can run code that adds to this very list; go by index.
    for (std::size_t i = 0; i < entry->slots.size(); ++i)
        impl_->removeSlot(entry->slots[i]);
    impl_->compactTarget(*entry);
}

void ActionManager::removeAllActions() {
    for (std::size_t e = 0; e < impl_->entries.size(); ++e) {
        auto& slots = impl_->entries[e]->slots;
        for (std::size_t i = 0; i < slots.size(); ++i)
            impl_->removeSlot(slots[i]);
    }
    if (!impl_->updating)
        impl_->compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const TargetEntry* entry = impl_->find(target);
    if (!entry)
        return nullptr;
    for (const Slot& slot : entry->slots) {
        if (slot.action && slot.action->getTag() == tag)
            return slot.action.get();
    }
    return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    const TargetEntry* entry = impl_->find(target);
    if (!entry)
        return 0;
    return unsigned(std::count_if(entry->slots.begin(), entry->slots.end(),
                                  [](const Slot& slot) { return bool(slot.action); }));
}

void ActionManager::pauseTarget(Node* target) {
    if (TargetEntry* entry = impl_->find(target))
        entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (TargetEntry* entry = impl_->find(target))
        entry->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const TargetEntry* entry = impl_->find(target);
    return entry && entry->paused;
}

void ActionManager::update(float elapsedSeconds) {
    ENGINE_CHECK_OR_RETURN(!impl_->updating, , "ActionManager::update called from inside an action");
    impl_->updating = true;
    const std::uint64_t updateNumber = ++impl_->updatesStarted;
    for (std::size_t e = 0; e < impl_->entries.size(); ++e)
        impl_->stepEntry(e, elapsedSeconds, updateNumber);
    impl_->updating = false;
    // Every action taken out during the update is parked, so without parked ones there is nothing to drop.
    if (impl_->parkedActions.empty())
        return;
    impl_->compact();
    // Parked actions go last: their destructors release call-back targets, which may be nodes.
    std::vector<RefPtr<Action>> parked = std::move(impl_->parkedActions);
    impl_->parkedActions.clear();
}

}  // namespace engine
