/*
 * Keeps the settings in a map that is read from the file once, at construction, and written back
 * whole by flush(). Setters change only the map, mark it as unflushed and tell the listeners,
 * which belong to the process and not to one store. After a damaged read, the first flush keeps a
 * copy of the old file and writes nothing if that fails.
 */
#include "engine/store/settings_store.h"

#include "engine/base/log.h"
#include "store/atomic_file.h"
#include "store/settings_file.h"

namespace engine {
namespace {

// Built at first use, so listeners can be added before any store exists.
ListenerList<StoreEvent>& listeners() {
    static ListenerList<StoreEvent> list;
    return list;
}

}  // namespace

int SettingsStore::addListener(StoreListener listener) {
    return listeners().add(std::move(listener));
}

void SettingsStore::removeListener(int id) {
    listeners().remove(id);
}

void SettingsStore::removeLeftovers() const {
    if (const int removed = store::removeLeftoverTemporaries(file_); removed > 0)
        log("settings: removed %d temporary file(s) that an interrupted flush of %s left", removed,
            file_.c_str());
}

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {
    removeLeftovers();
    store::SettingsFileContent content = store::readSettingsFile(file_);
    loadResult_ = content.result;
    values_ = std::move(content.values);
    if (loadResult_ == LoadResult::Damaged) {
        log("settings: %s %s; starting from empty settings, the file is kept as %s when the settings are "
            "next written",
            file_.c_str(), content.problem.c_str(), damagedCopy().c_str());
    }
}

bool SettingsStore::boolForKey(const std::string& key) const {
    const auto found = values_.find(key);
    if (found == values_.end())
        return false;
    // An int reads as true unless it is zero, so a stored 2 gives true; intForKey likewise reads a
    // stored true as 1.
    return std::visit([](auto value) { return value != 0; }, found->second);
}

int SettingsStore::intForKey(const std::string& key) const {
    const auto found = values_.find(key);
    if (found == values_.end())
        return 0;
    return std::visit([](auto value) { return static_cast<int>(value); }, found->second);
}

void SettingsStore::setBool(const std::string& key, bool value) {
    set(key, value);
}

void SettingsStore::setInt(const std::string& key, int value) {
    set(key, value);
}

void SettingsStore::set(const std::string& key, SettingValue value) {
    // Refused before the map changes, so such a key neither reaches the document nor is announced.
    if (!store::isStorableKey(key)) {
        log("settings: a key with control characters cannot be stored; ignored");
        return;
    }
    values_[key] = value;
    unflushed_ = true;
    // Sent after the map is updated, so that a listener that reads the key finds the new value.
    // Setting an equal value is announced too.
    listeners().notify(StoreEvent{StoreOp::Set, key, value});
}

std::filesystem::path SettingsStore::damagedCopy() const {
    return file_.string() + kDamagedSuffix;
}

bool SettingsStore::keepDamagedFile() {
    // One copy is enough: after a successful flush the file holds good settings, and copying it
    // again would replace the damaged original that was kept.
    if (loadResult_ != LoadResult::Damaged || damagedKept_)
        return true;
    std::string error;
    if (!store::keepCopyBeside(file_, damagedCopy(), error)) {
        log("settings: cannot keep the damaged %s as %s (%s), so it is not replaced", file_.c_str(),
            damagedCopy().c_str(), error.c_str());
        return false;
    }
    log("settings: kept the damaged %s as %s before writing the settings anew", file_.c_str(),
        damagedCopy().c_str());
    damagedKept_ = true;
    return true;
}

bool SettingsStore::flush() {
    // Announces the attempt, not its success: listeners hear of it even when the write below
    // fails.
    listeners().notify(StoreEvent{StoreOp::Flush, {}, {}});
    removeLeftovers();
    if (!keepDamagedFile())
        return false;
    std::string error;
    if (!store::replaceFileAtomically(file_, store::settingsDocument(values_), error)) {
        log("settings: cannot write %s: %s", file_.c_str(), error.c_str());
        return false;
    }
    // A failed flush returns before this, so the changes still count as unflushed and a later
    // flush can write them.
    unflushed_ = false;
    return true;
}

}  // namespace engine
