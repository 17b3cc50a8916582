#include "program/program.h"

#include <memory>

#include "practice/type1.h"
#include "shell/app_info.h"

namespace quillfen {
namespace {

void RegisterScreens(MainWindow& window) {
    Services& services = window.ScreenServices();
    window.Flow().Register(kType1, [&services] { return std::make_unique<Type1Screen>(services); });
}

}  // namespace

Program::Program(Host& host) : window_(drill_, host) {
    RegisterScreens(window_);
}

Program::Program(Host& host, std::uint64_t seed) : generator_(seed), window_(drill_, host) {
    RegisterScreens(window_);
}

}  // namespace quillfen
