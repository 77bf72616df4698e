#include "app/UiRenderer.h"

namespace app {

UiRenderer::UiRenderer() = default;
UiRenderer::~UiRenderer() = default;

bool UiRenderer::Init(const std::filesystem::path&) { return true; }

void UiRenderer::Draw(engine::Scene&, ImDrawList*, engine::Vec2) {}

}  // namespace app
