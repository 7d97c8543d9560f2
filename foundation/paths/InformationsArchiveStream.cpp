#include "foundation/paths/InformationsArchiveStream.h"

#include "foundation/time/Calendrier.h"
#include "foundation/time/VXTickCount.h"
#include "platform/systemefichiers/SystemeFichiers.h"

namespace vx {

std::int32_t DateTimeEnDateHeureDos(TDateTime ADateTime) {
    const Calendrier::TypeDate d = Calendrier::DecoderDate(ADateTime);
    const Calendrier::TypeHeure h = Calendrier::DecoderHeure(ADateTime);
    if (d.Annee < 1980 || d.Annee > 2107) return -1;
    const std::uint32_t date =
        static_cast<std::uint32_t>((d.Annee - 1980) << 9 | d.Mois << 5 | d.Jour);
    const std::uint32_t heure =
        static_cast<std::uint32_t>(h.Heure << 11 | h.Minute << 5 | h.Seconde / 2);
    return static_cast<std::int32_t>(date << 16 | heure);
}

void TypeInformationsArchiveStream::SetBaseDirectory(StringView ABaseDirectory) {
    BaseDirectory = ABaseDirectory;
    AvecBaseDirectory = true;
}

void TypeInformationsArchiveStream::SetDerniereModificationForFileStream(
    plateforme::THandle AFichier) {
    DerniereModification = -1;
    plateforme::InfosEntree infos;
    if (plateforme::LireInfosHandle(AFichier, infos)) {
        const std::int64_t ms =
            infos.ModificationSecondes * 1000 + infos.ModificationNanosecondes / 1000000;
        DerniereModification = DateTimeEnDateHeureDos(
            VXTickCount::HeureSystemeVersDateTime(ms + VXTickCount::kDecalageUnixMs, false));
    }
    AvecDerniereModification = true;
}

void TypeInformationsArchiveStream::SetAttributsExternesForFileStream(
    plateforme::THandle AFichier) {
    // The POSIX file-kind values, the same on every Unix-like system.
    constexpr std::uint32_t kFichierOrdinaire = 0100000;
    constexpr std::uint32_t kDossier = 0040000;
    plateforme::InfosEntree infos;
    if (!plateforme::LireInfosHandle(AFichier, infos)) return;
    const std::uint32_t genre = infos.Genre == plateforme::GenreEntree::Dossier ? kDossier
                                : infos.Genre == plateforme::GenreEntree::Fichier
                                    ? kFichierOrdinaire
                                    : 0;
    AttributsExternes = (genre | (infos.Mode & 07777)) << 16;
    AvecAttributsExternes = true;
}

}  // namespace vx
