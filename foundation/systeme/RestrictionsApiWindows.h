#pragma once
// Features of the platform that the system must avoid or replace. Each flag
// names a feature some older or emulated platforms lack; every subsystem
// reads the one record before using such a feature. None is missing here,
// and the system runs natively: every flag is False and there is no text
// to add to the user agent.

#include "foundation/core/Types.h"

namespace vx {

struct TypeRestrictionsApiWindows {
    bool Definies = false;  // the record has been computed
    bool UrlEscapeAnsi = false;
    bool SansPreferencesLinguistiquesSysteme = false;
    bool SansPreferencesLinguistiquesUtilisateur = false;
    bool SansPreferencesLinguistiquesProcessus = false;
    bool UtiliserVersionsTLSDuSysteme = false;
    bool WinhttpSansSupportTls1_3 = false;
    bool ParamProxyWinhttpSelonPlateforme = false;
    // Added to the user agent and to the system's description when not empty.
    String InformationsComplementairesUserAgent;
    bool SansThemeZoneNCFenetres = false;
    bool SansSupportITaskBarList234 = false;
    bool SansSupportHttpApi = false;
    bool SansSupportSni = false;
    bool SansSupportDragImageList = false;
    bool ServicesSansConsole = false;
    bool TactilePartiel = false;
    bool BitmapScalerNonSupporte = false;
    bool SpellCheckerFactoryNonRecense = false;
    bool SpellCheckerFactoryErreurCOM = false;
    bool SansSupportPseudoHandlesBCrypt = false;
    bool SansBCryptHash = false;
    bool SansSupportCngOuverturePfx = false;
    bool SansSupportPropEtenduesOuverturePfx = false;
    bool SansSupportCertificatEcc = false;
    bool SansSupportCertificatClientHttp = false;
    bool PeutCorrigerVersionWindows = false;
    bool SansGDIPlus = false;
    bool OuvertureFichierAvecWineBrowser = false;
};

// The process-wide record, computed on the first call (from any thread).
const TypeRestrictionsApiWindows& RestrictionsApiWindows();
// Replaces the record, for a run that must behave as on a platform that
// lacks a feature (a test of the fallback, say); the record stays computed.
// Call it while no other thread reads the record: what reads it once (the
// HTTP configuration thread when it is made) keeps the value it read.
void DefinirRestrictionsApiWindows(const TypeRestrictionsApiWindows& ARestrictions);

}  // namespace vx
