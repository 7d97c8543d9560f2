#include "support/espion/ResolveurDebug.h"

#include <vector>

#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/window/menus/Menus.h"

namespace vx {

namespace {

struct TTableDebug {
    std::vector<TInterrogationDebug> Interrogations;
    std::vector<TLecteurMenuSurgissant> Lecteurs;

    // The kit's controls that publish debug information or keep a menu
    // of their own.
    TTableDebug() {
        Interrogations.push_back(Interroger<TVelmontListe>);
        Interrogations.push_back(Interroger<TVXCustomSkinListe>);
        Interrogations.push_back(Interroger<TVXCustomHTMLViewer>);
        Lecteurs.push_back([](TControl* C) -> TPopupMenu* {
            auto* l = dynamic_cast<TVXCustomSkinListe*>(C);
            return l ? l->MenuSurgissant() : nullptr;
        });
        Lecteurs.push_back([](TControl* C) -> TPopupMenu* {
            auto* v = dynamic_cast<TVXCustomHTMLViewer*>(C);
            return v ? v->PopupMenu() : nullptr;
        });
    }

    template <class T>
    static HRESULT Interroger(TControl* C, const TGUID& AIid, void** AObjet) {
        auto* t = dynamic_cast<T*>(C);
        return t ? t->QueryInterface(AIid, AObjet) : E_NOINTERFACE;
    }
};

TTableDebug& Table() {
    static TTableDebug table;
    return table;
}

template <class I>
RefPtr<I> Demander(TControl* AControle) {
    if (!AControle) return nullptr;
    const auto& interrogations = Table().Interrogations;
    for (auto it = interrogations.rbegin(); it != interrogations.rend(); ++it) {
        void* p = nullptr;
        if ((*it)(AControle, I::IID, &p) == S_OK && p)
            return RefPtr<I>::Adopter(static_cast<I*>(p));
    }
    return nullptr;
}

}  // namespace

void InscrireInterrogationDebug(TInterrogationDebug AInterrogation) {
    if (AInterrogation) Table().Interrogations.push_back(std::move(AInterrogation));
}

void InscrireLecteurMenuSurgissant(TLecteurMenuSurgissant ALecteur) {
    if (ALecteur) Table().Lecteurs.push_back(std::move(ALecteur));
}

RefPtr<IInfoDebug> InfosDebugDe(TControl* AControle) {
    return Demander<IInfoDebug>(AControle);
}

RefPtr<ICommandesDebug> CommandesDebugDe(TControl* AControle) {
    return Demander<ICommandesDebug>(AControle);
}

TPopupMenu* MenuSurgissantDe(TControl* AControle) {
    if (!AControle) return nullptr;
    const auto& lecteurs = Table().Lecteurs;
    for (auto it = lecteurs.rbegin(); it != lecteurs.rend(); ++it)
        if (TPopupMenu* m = (*it)(AControle)) return m;
    return nullptr;
}

}  // namespace vx
