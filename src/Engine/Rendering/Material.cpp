#include "Engine/Rendering/Material.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Engine.h"
#include "Engine/Rendering/Shader.h"

namespace Velmora {

VELMORA_TYPE(Shader, Asset) {
    type.FromFiles(".glsl");
}

VELMORA_TYPE(Material, Asset) {
    type.Field("shader", &Material::shader).Required();
    type.Field("values", &Material::values);
    type.Field("blend", &Material::blend);
}

namespace {
struct DefaultMaterial {
    Material* material = nullptr;
};
} // namespace

Material* Material::Default() {
    // Asked for by every renderer in every frame, so looked up once.
    static EngineLocal<DefaultMaterial> cached;
    if (!cached->material)
        cached->material = Content::Load<Material>("materials/sprite");
    return cached->material;
}

} // namespace Velmora
