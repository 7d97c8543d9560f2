#include "ui/forms/interfaces/IMonsieurFiche.h"

#include "serialisation/extensions/SingletonDictionnaireExtensions.h"

namespace vx {

bool TryGetExtensionMonsieurFiche(TComponent* /*ASender*/, RefPtr<IMonsieurFiche>& AExtension) {
    AExtension = nullptr;
    return TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(AExtension) &&
           AExtension;
}

}  // namespace vx
