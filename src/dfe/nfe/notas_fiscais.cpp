/*
 * Runs one operation over the whole list of notes, or passes a print request on to the component's
 * DANFE. The two checks hand ConferirTodos one member pointer for the test and one for its
 * message, and bring the messages back in Erros. The print methods do not loop here: the object
 * that ExigirDANFE returns gets a single call.
 */
#include "dfe/nfe/notas_fiscais.h"

#include "base/arquivos.h"
#include "base/texto.h"
#include "dfe/nfe/componente.h"
#include "dfe/nfe/danfe.h"
#include "dfe/nfe/texto_de_notas.h"

#include <QFileInfo>
#include <QIODevice>

namespace velvora::nfe {

void TNotasFiscais::GerarNFe()
{
    for (NotaFiscal& nota : *this)
        nota.GerarXML();
}

bool TNotasFiscais::VerificarAssinatura(QString& Erros)
{
    // An empty list fails here with a message of its own; ValidarRegrasdeNegocios has no such test
    // and leaves that case to ConferirTodos.
    if (empty()) {
        Erros = "Nenhuma NFe carregada";
        return false;
    }
    return ConferirTodos(&NotaFiscal::VerificarAssinatura, &NotaFiscal::ErroValidacao, Erros);
}

bool TNotasFiscais::ValidarRegrasdeNegocios(QString& Erros)
{
    return ConferirTodos(&NotaFiscal::ValidarRegrasdeNegocios, &NotaFiscal::ErroRegrasdeNegocios, Erros);
}

bool TNotasFiscais::GravarTXT(const QString& PathNomeArquivo)
{
    if (empty())
        return false;
    QStringList linhas{QString("NOTA FISCAL|%1").arg(size())};
    for (NotaFiscal& nota : *this)
        linhas << SepararLinhas(nota.GerarTXTOuFalhar());
    // Drops the blank lines, as QString() compares equal to an empty string too. With two notes
    // the file starts with "NOTA FISCAL|2".
    linhas.removeAll(QString());
    return componente_.GravarTexto(PathNomeArquivo.isEmpty() ? "NFe.TXT" : PathNomeArquivo,
                                   QString(linhas.join("\r\n") + "\r\n").toUtf8());
}

void TNotasFiscais::Imprimir() const
{
    ExigirDANFE(componente_).ImprimirDANFE();
}

void TNotasFiscais::ImprimirCancelado() const
{
    ExigirDANFE(componente_).ImprimirDANFECancelado();
}

void TNotasFiscais::ImprimirResumido() const
{
    ExigirDANFE(componente_).ImprimirDANFEResumido();
}

void TNotasFiscais::ImprimirPDF() const
{
    ExigirDANFE(componente_).ImprimirDANFEPDF();
}

void TNotasFiscais::ImprimirResumidoPDF() const
{
    ExigirDANFE(componente_).ImprimirDANFEResumidoPDF();
}

} // namespace velvora::nfe
