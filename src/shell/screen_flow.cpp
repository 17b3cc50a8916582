/*
 * Keeps the open screens in a list whose last entry is the active one. Opening appends a screen
 * made by its registered factory, activating moves one to the end, and closing moves it to a
 * second list.
 */
#include "shell/screen_flow.h"

#include <algorithm>

namespace quillfen {

void ScreenFlow::Register(std::string name, Factory factory) {
    factories_[std::move(name)] = std::move(factory);
}

bool ScreenFlow::Knows(std::string_view name) const {
    return factories_.count(name) > 0;
}

bool ScreenFlow::Open(std::string_view name) {
    // A screen that is already open is left where it is, not brought to the front.
    if (Find(name)) return false;
    const auto factory = factories_.find(name);
    if (factory == factories_.end()) return false;
    open_.push_back(factory->second());
    open_.back()->Load();
    return true;
}

void ScreenFlow::Close(std::string_view name) {
    const auto it = std::find_if(open_.begin(), open_.end(),
                                 [&](const auto& form) { return form->Name() == name; });
    if (it == open_.end()) return;
    // Ownership passes to closed_, so the form is not destroyed while one of its own handlers may
    // still be running.
    closed_.push_back(std::move(*it));
    open_.erase(it);
}

void ScreenFlow::Activate(std::string_view name) {
    const auto it = std::find_if(open_.begin(), open_.end(),
                                 [&](const auto& form) { return form->Name() == name; });
    if (it == open_.end()) return;
    // With A, B, C open, activating A gives B, C, A: the others keep their order.
    std::rotate(it, it + 1, open_.end());
}

void ScreenFlow::CloseAll() {
    while (!open_.empty()) Close(open_.back()->Name());
}

Form* ScreenFlow::Find(std::string_view name) const {
    for (const auto& form : open_)
        if (form->Name() == name) return form.get();
    return nullptr;
}

Form* ScreenFlow::Active() const {
    return open_.empty() ? nullptr : open_.back().get();
}

std::vector<Form*> ScreenFlow::Screens() const {
    std::vector<Form*> screens;
    for (const auto& form : open_) screens.push_back(form.get());
    return screens;
}

}  // namespace quillfen
