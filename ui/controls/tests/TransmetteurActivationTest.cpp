/*
 * Checks that enabling or disabling a container reaches the controls inside it. The test container
 * passes each change of its own state to a relay, which walks down through plain panels and leaves
 * a nested relaying container to serve its own content. One test drives this through SetEnabled
 * and counts the calls and events; the other calls the static walk directly with a control to
 * leave out. No form is needed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/controls/conteneurs/TransmetteurActivation.h"
#include "ui/window/controles/Edition.h"
#include "ui/window/controles/Panneau.h"

namespace vx {
namespace {

// A container that relays the activation itself.
class TConteneurRelais : public TPanel, public ITransmetteurActivable {
public:
    explicit TConteneurRelais(TComponent* AOwner) : TPanel(AOwner), FRelais(this) {}
    TNotifyEvent GetSurActivation() override { return FRelais.GetSurActivationB(); }
    void SetSurActivation(TNotifyEvent AEvenement) override {
        FRelais.SetSurActivationB(std::move(AEvenement));
    }
    void MAJActivationDesDescandants(bool AActivation) override {
        // Counted here because each pass over this container's content comes through this method.
        ++Relais;
        FRelais.MAJActivationDesDescandants(AActivation);
    }
    int Relais = 0;

protected:
    // SetEnabled leads here: the container's own change is finished first, then its new state goes
    // down to its content.
    void EnabledChanged() override {
        TPanel::EnabledChanged();
        MAJActivationDesDescandants(Enabled());
    }

private:
    TVXTransmetteurActivation FRelais;
};

// Skinned container → plain panel → edit, plus a nested relaying container.
struct Arbre {
    // Members are destroyed in reverse order, so each control goes before the parent declared
    // above it.
    TPanel Racine{nullptr};
    TConteneurRelais Habille{nullptr};
    TPanel Simple{nullptr};
    TEdit Edition{nullptr};
    TConteneurRelais Imbrique{nullptr};
    TEdit DansImbrique{nullptr};

    Arbre() {
        Habille.SetParent(&Racine);
        Simple.SetParent(&Habille);
        Edition.SetParent(&Simple);
        Imbrique.SetParent(&Habille);
        DansImbrique.SetParent(&Imbrique);
    }
};

TEST(TransmetteurActivation, LeContenuSuitLeConteneurJusquAuxRelaisImbriques) {
    Arbre a;
    int activations = 0;
    a.Habille.SetSurActivation([&](TControl* ASender) {
        EXPECT_EQ(ASender, &a.Habille);
        ++activations;
    });
    a.Habille.SetEnabled(false);
    EXPECT_FALSE(a.Simple.Enabled());
    EXPECT_FALSE(a.Edition.Enabled()) << "the edit in a plain panel is disabled too";
    EXPECT_FALSE(a.Imbrique.Enabled());
    // Its own EnabledChanged did the relaying. A count of 2 would mean its content was served
    // twice.
    EXPECT_EQ(a.Imbrique.Relais, 1) << "the nested container passed it on itself, once";
    EXPECT_FALSE(a.DansImbrique.Enabled());
    EXPECT_EQ(activations, 0) << "SurActivation never fires on disabling";

    a.Habille.SetEnabled(true);
    EXPECT_TRUE(a.Edition.Enabled());
    EXPECT_TRUE(a.DansImbrique.Enabled());
    // Once for the whole tree, with the outer container as sender.
    EXPECT_EQ(activations, 1);
}

TEST(TransmetteurActivation, UnControleIgnoreGardeSonEtatEtNEstPasParcouru) {
    TPanel racine(nullptr);
    TPanel ignore(nullptr), autre(nullptr);
    TEdit dansIgnore(nullptr), dansAutre(nullptr);
    ignore.SetParent(&racine);
    autre.SetParent(&racine);
    dansIgnore.SetParent(&ignore);
    dansAutre.SetParent(&autre);
    const std::vector<TControl*> aIgnorer{&ignore};
    // Called without any relay object; false is the state handed down.
    TVXTransmetteurActivation::TransmettreActivation(&racine, false, aIgnorer);
    EXPECT_TRUE(ignore.Enabled());
    EXPECT_TRUE(dansIgnore.Enabled()) << "its children are not walked";
    EXPECT_FALSE(autre.Enabled());
    EXPECT_FALSE(dansAutre.Enabled());
}

}  // namespace
}  // namespace vx
