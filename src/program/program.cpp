#include "program/program.h"

#include <memory>

#include "practice/type1.h"
#include "practice/type2.h"
#include "practice/type3.h"
#include "practice/type4.h"
#include "shell/app_info.h"

namespace quillfen {
namespace {

void RegisterScreens(MainWindow& window) {
    Services& services = window.ScreenServices();
    ScreenFlow& flow = window.Flow();
    flow.Register(kType1, [&services] { return std::make_unique<Type1Screen>(services); });
    flow.Register(kType2, [&services] { return std::make_unique<Type2Screen>(services); });
    flow.Register(kType3, [&services] { return std::make_unique<Type3Screen>(services); });
    flow.Register(kType4, [&services] { return std::make_unique<Type4Screen>(services); });
}

}  // namespace

Program::Program(Host& host) : window_(drill_, host) {
    RegisterScreens(window_);
}

Program::Program(Host& host, std::uint64_t seed) : generator_(seed), window_(drill_, host) {
    RegisterScreens(window_);
}

}  // namespace quillfen
