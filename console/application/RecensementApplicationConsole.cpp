/*
 * Builds the single shared census on first call and returns it by reference.
 */
#include "console/application/RecensementApplicationConsole.h"

namespace vx {

TypeRecensementApplicationConsole& RecensementApplicationConsole() {
    static TypeRecensementApplicationConsole recensement;
    return recensement;
}

}  // namespace vx
