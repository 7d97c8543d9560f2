#include "app/demo/VitrineDialoguesNCheckBox.h"

#include "ui/forms/dialogues/VXMessagesNCheckBox.h"

namespace vx {

TCustomForm* CreerVitrineNCheckBox(TComponent* AOwner) {
    auto* boite = CreerVXForm<TVXConfirmationNCheckBox>(AOwner, TVXBDBoutons{VXBYes, VXBNo});
    INCheckBoxable& n = *boite;
    n.SetTitreMessage(u"Purge des journaux");
    n.SetTexteMessage(
        u"Les journaux de plus de 30 jours vont être supprimés sur les serveurs administrés.\n"
        u"Cette opération ne peut pas être annulée.");
    n.AjouterUneCheckBox(u"Archiver les journaux avant de les supprimer", 0, u"archiver", -1, true,
                         {});
    n.AjouterUneCheckBox(u"Compresser l'archive", 1, u"compresser", -1, true, {});
    n.AjouterUnRadioButton(u"Tous les serveurs", 0, u"tous", -1, true, {});
    n.AjouterUnRadioButton(u"Le serveur sélectionné uniquement", 0, u"selection", -1, false, {});
    n.SetTexteCheckBoxBas(u"Ne plus poser la question");
    return boite;
}

TCustomForm* CreerVitrineInformationRapport(TComponent* AOwner) {
    auto* boite = CreerVXForm<TVXInformationNCheckBox>(AOwner, TVXBDBoutons{VXBRappErr});
    INCheckBoxable& n = *boite;
    n.SetTitreMessage(u"Connexion refusée");
    n.SetTexteMessage(
        u"Le serveur « SRV-COMPTA » a refusé la connexion : le certificat présenté a expiré.\n"
        u"Vous pouvez envoyer le rapport d'erreur au support.");
    return boite;
}

}  // namespace vx
