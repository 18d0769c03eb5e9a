#include "Engine/Rendering/Texture.h"

#include "Engine/Content/Type.h"

namespace Velmora {

VELMORA_TYPE(Texture, Asset) {
    type.FromFiles(".png");
}

void Texture::ReadFile(std::string bytes, LoadContext& context) {
    context.Try([&] { image_ = Image::FromPng(bytes); });
}

} // namespace Velmora
