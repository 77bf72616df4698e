/*
 * Looks up the RectTransform beside the graphic on each call.
 */
#include "engine/ui/UiGraphic.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* UiGraphic::rectTransform() const { return GetComponent<RectTransform>(); }

}  // namespace engine
