#pragma once
// The source memo as the HTML viewer reaches it: InscrireMemoHtmlDebug,
// called once at start-up by a program that links the forms, stores the
// factory the viewer's "Voir le source" asks for a memo; RetirerMemoHtmlDebug
// takes it back at exit.

namespace vx {

void InscrireMemoHtmlDebug();
void RetirerMemoHtmlDebug();

}  // namespace vx
