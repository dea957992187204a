#include "dfe/impresso.h"

#include "base/arquivos.h"
#include "base/texto.h"
#include "dfe/dfe.h"

namespace velvora::dfe {

PastaDoPDF& PastaDoPDF::operator=(const QString& texto)
{
    const QString pasta = texto.trimmed();
    if (!pasta.isEmpty())
        pasta_ = TerminaEmSeparador(pasta) ? pasta : pasta + '/';
    return *this;
}

QString OpcoesDoImpresso::ArquivoPDF(const TVEVaDFe* componente, const QString& id, const QString& sufixo) const
{
    return JuntarCaminho(PastaPDF(componente), SomenteNumeros(id) + sufixo);
}

QString OpcoesDoImpresso::PastaPDF(const TVEVaDFe* componente) const
{
    const QString& pasta = PathPDF.Caminho();
    if (!componente)
        return pasta;
    return pasta.isEmpty() ? componente->PathSalvar() : JuntarCaminho(componente->Externo.pasta, pasta);
}

void ImpressaoNaoImplementada(const QString& operacao, const char* nome)
{
    throw EVEVaDFeErro(operacao + " não implementado em: " + nome);
}

} // namespace velvora::dfe
