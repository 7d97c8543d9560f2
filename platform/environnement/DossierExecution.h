#pragma once
// The product's runtime folder for the user: where the product's processes
// of one user meet through sockets and locks.
//
// "<produit>" in $XDG_RUNTIME_DIR when that names an absolute folder (the
// session's own, private to the user); otherwise "<produit>-<uid>" under
// /tmp. Either is made with mode 0700 and used only when it is a real folder
// (not a link) owned by the user; group and other rights found on it are
// taken away. /tmp itself and not $TMPDIR: every process of the user must
// find the same folder, whatever its environment.

#include <string>

namespace vx::plateforme {

// The folder, without a trailing "/"; False (last error set) when it cannot
// be had safely.
bool DossierExecutionUtilisateur(const std::string& ANomProduit, std::string& ADossier);

// The same with the variable's value (empty when unset) and the base of the
// fallback folder given.
bool DossierExecutionDepuis(const std::string& AXdgRuntimeDir, const std::string& ABase,
                            const std::string& ANomProduit, std::string& ADossier);

// Makes ADossier (its parent must exist) with mode 0700 unless it exists,
// then checks that it is a folder, not a link, owned by the user, and takes
// group and other rights away. False (last error set) otherwise.
bool PreparerDossierPrive(const std::string& ADossier);

}  // namespace vx::plateforme
