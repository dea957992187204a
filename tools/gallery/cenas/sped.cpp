/*
 * Registers two scenes that open the same menu entry and enter the password held in the
 * installation's defaults; one goes on to fill in the company, the other to turn to a settings
 * page.
 */
#include "gallery/galeria.h"

namespace velvora::galeria {
namespace {

const Cena gerador{"sped-gerador", [](Estudio& estudio) {
                       estudio.operador.Menu("GeradorSPEDFiscaleConstrinuies1");
                       estudio.operador.Preenche("Senha de Acesso",
                                                 estudio.Ctx().instalacao.Padrao("SPED", "SENHA_ACESSO"));
                       estudio.operador.Tecla(Qt::Key_Return);
                       estudio.operador.Preenche("Cód.Empresa", "1");
                       // Tab moves the focus off the company field, so that whatever leaving it
                       // sets off comes before the photograph.
                       estudio.operador.Tecla(Qt::Key_Tab);
                       estudio.Foto();
                   }};

const Cena regime{"sped-regime", [](Estudio& estudio) {
                      estudio.operador.Menu("GeradorSPEDFiscaleConstrinuies1");
                      estudio.operador.Preenche("Senha de Acesso",
                                                estudio.Ctx().instalacao.Padrao("SPED", "SENHA_ACESSO"));
                      estudio.operador.Tecla(Qt::Key_Return);
                      estudio.operador.Aba("2 - Configurações");
                      estudio.operador.Aba("Regime Apuração Contr.");
                      // Without a detail the file names start with the scene's own name,
                      // sped-regime.
                      estudio.Foto();
                  }};

} // namespace
} // namespace velvora::galeria
