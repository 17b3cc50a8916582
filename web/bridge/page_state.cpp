/*
 * Keeps the address's values and the latest answer in statics that outlive each call.
 */
#include "page_state.h"

#include <utility>

namespace quillfen::web {

AddressAsks& Address() {
    static AddressAsks asks;
    return asks;
}

const char* Answer(Json json) {
    static Json reply;
    reply = std::move(json);
    return reply.Text();
}

}  // namespace quillfen::web
