#pragma once
// The read of a base is abandoned: a cause, from which the title and the
// message are determined, and, when the base comes from a later version of
// the software, what the user must install.
//
// Serialised form, after EResultat's:
//   EExceptionAbandonLecture: cause (int32 ordinal), title (string)
//   EExceptionAbandonLectureVersionUlterieure: then the site's address
//     (string), update command (1 byte), consultation mode (1 byte),
//     product (string), version read (string)

#include "database/exceptions/ExceptionNet.h"

namespace vx {

VX_RESOURCESTRING(NetException_RS_TitreLectureImpossible, u"Lecture de la base impossible");
VX_RESOURCESTRING(NetException_RS_LectureFichierImpossible,
                  u"Lecture de ce fichier de données impossible !");
VX_RESOURCESTRING(NetException_RS_TitreBaseClientNonConsultable,
                  u"Consultation de la base client impossible !");
VX_RESOURCESTRING(NetException_RS_CertificatIntervenantSAVManquant,
                  u"Il vous manque le certificat \"Intervenant SAV\" pour lire des bases client "
                  u"!!!");
VX_RESOURCESTRING(NetException_RS_ServiceWebRGPDInjoignable, u"Service Web RGPD injoignable");
VX_RESOURCESTRING(NetException_RS_TitreMettreAJourConsultation_S,
                  u"Mettez à jour votre version de consultation de %s !");
VX_RESOURCESTRING(NetException_RS_TitreMettreAJour_S, u"Mettez à jour %s !");
VX_RESOURCESTRING(NetException_RS_InstallerDerniereVersion,
                  u"Pour pouvoir ouvrir cette base, vous devez installer la dernière version de");
VX_RESOURCESTRING(NetException_RS_CheminMenu_SS, u" (%s > %s)");
VX_RESOURCESTRING(NetException_RS_MenuAssistance, u"Assistance");
VX_RESOURCESTRING(NetException_RS_MenuMiseAJour, u"Mise à jour...");
VX_RESOURCESTRING(NetException_RS_LienSite_S, u" (<a href=\"%0:s\">%0:s</a>)");

// The ordinals are what travels.
enum class TypeCauseAbandonLecture : std::int32_t {
    PasDErreur = 0,
    VersionUlterieure = 3,
    ResterSilencieux = 9,
    CausePreRenseignee = 10,
    BaseClientNonConsultable = 11,
    ServiceWebRGPDInjoignable = 12,
    ErreurInconnue = 13,
};

class EExceptionAbandonLecture : public EExceptionNet {
    VX_CLASSE_EXCEPTION(EExceptionAbandonLecture, EExceptionNet)

public:
    EExceptionAbandonLecture() = default;
    EExceptionAbandonLecture(TypeCauseAbandonLecture ACause, RefPtr<IResultat> AErreur);

    TypeCauseAbandonLecture Cause() const { return FCause; }
    const String& Titre() const { return FTitre; }

    // Sets the title and the message from the cause. A silent cause, and a
    // cause given beforehand with its message, change nothing.
    virtual void DeterminerMessageEtTitreSelonCause();

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

protected:
    void SetTitre(String ATitre) { FTitre = std::move(ATitre); }

private:
    TypeCauseAbandonLecture FCause = TypeCauseAbandonLecture::PasDErreur;
    String FTitre;
};

// The base was written by a later version of the software. The fields
// come from whoever raised it, possibly a peer: the message is HTML, so
// the version read is escaped there and only an http(s) address becomes a
// link. The title is a caption, plain text.
class EExceptionAbandonLectureVersionUlterieure : public EExceptionAbandonLecture {
    VX_CLASSE_EXCEPTION(EExceptionAbandonLectureVersionUlterieure, EExceptionAbandonLecture)

public:
    EExceptionAbandonLectureVersionUlterieure() = default;
    using EExceptionAbandonLecture::EExceptionAbandonLecture;

    String FURLSiteWeb;
    // The update command exists in the application's menus.
    bool FCommandeMAJ = false;
    // The reading application works in consultation mode.
    bool FEnConsult = false;
    String FNomProduit;
    String FVersionLue;

    void DeterminerMessageEtTitreSelonCause() override;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
};

}  // namespace vx
