#include "Engine/Rendering/Material.h"

#include "Engine/Content/Type.h"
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

Material* Material::Default() {
    return Content::Load<Material>("materials/sprite");
}

} // namespace Velmora
