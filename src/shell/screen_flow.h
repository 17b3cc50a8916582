#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/form.h"

namespace quillfen {

// Which screens are open and in which order they lie, front last. Each screen
// exists at most once; opening an open screen does nothing, closing removes it
// and a later opening starts it afresh from its design state.
class ScreenFlow {
public:
    using Factory = std::function<std::unique_ptr<Form>()>;

    void Register(std::string name, Factory factory);
    bool Knows(std::string_view name) const;

    // Creates, loads and brings the screen to the front; false when it was
    // open already or is not known.
    bool Open(std::string_view name);
    void Close(std::string_view name);
    void Activate(std::string_view name);
    void CloseAll();

    Form* Find(std::string_view name) const;
    Form* Active() const;
    // Open screens from back to front.
    std::vector<Form*> Screens() const;

    // A screen closed from inside its own handler is destroyed only once the
    // handler has returned: the caller of the handler collects it.
    void CollectClosed() { closed_.clear(); }

private:
    std::map<std::string, Factory, std::less<>> factories_;
    std::vector<std::unique_ptr<Form>> open_;
    std::vector<std::unique_ptr<Form>> closed_;
};

}  // namespace quillfen
