/*
 * Holds one shared, changeable theme, created on the first call.
 */
#include "engine/ui/UiTheme.h"

namespace engine {

UiTheme& UiTheme::Default() {
    static UiTheme theme;
    return theme;
}

}  // namespace engine
