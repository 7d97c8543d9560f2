#include "console/motsdepasse/ContexteSessionBaseUTI.h"

#include <algorithm>
#include <vector>

#include "users/base/BaseXiUTI.h"

namespace vx {

namespace {

// Kept among the base's extensions, which the base releases first as it is
// freed: it then empties the cells of the contexts still over the base.
class ISuiviLiberationBaseUTI : public IInterface {
public:
    static constexpr TGUID IID = Guid("{3FBDAC06-4EB5-430A-9409-AF9A115D6BE7}");
    virtual void Suivre(std::weak_ptr<TBaseXiUTI*> ACellule) = 0;

protected:
    ~ISuiviLiberationBaseUTI() = default;
};

class TSuiviLiberationBaseUTI : public Implements<TObjetInterfacable, ISuiviLiberationBaseUTI> {
public:
    ~TSuiviLiberationBaseUTI() override {
        for (const std::weak_ptr<TBaseXiUTI*>& c : FCellules)
            if (const std::shared_ptr<TBaseXiUTI*> cellule = c.lock()) *cellule = nullptr;
    }
    void Suivre(std::weak_ptr<TBaseXiUTI*> ACellule) override {
        // The cells of contexts freed since: nothing to empty any more.
        std::erase_if(FCellules, [](const std::weak_ptr<TBaseXiUTI*>& c) { return c.expired(); });
        FCellules.push_back(std::move(ACellule));
    }

private:
    std::vector<std::weak_ptr<TBaseXiUTI*>> FCellules;
};

}  // namespace

TContexteSessionBaseUTI::TContexteSessionBaseUTI(TBaseXiUTI* ABase,
                                                 RefPtr<ISessionUtilisateur> ASession)
    : FBase(std::make_shared<TBaseXiUTI*>(ABase)), FSession(std::move(ASession)) {
    if (!ABase) return;
    TDictionnaireExtensions& extensions = ABase->Extensions();
    RefPtr<ISuiviLiberationBaseUTI> suivi;
    if (!extensions.TryGet(suivi) || !suivi) {
        suivi = RefPtr<ISuiviLiberationBaseUTI>(Creer<TSuiviLiberationBaseUTI>());
        extensions.AjouterExtension(ISuiviLiberationBaseUTI::IID, suivi.get());
    }
    suivi->Suivre(FBase);
}

RefPtr<ISessionUtilisateur> TContexteSessionBaseUTI::GetSession() {
    if (FSession) return FSession;
    TBaseXiUTI* base = *FBase;
    return base ? base->GetSessionCourante() : nullptr;
}

}  // namespace vx
