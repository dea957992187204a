/*
 * Gives the SAT documents their shared handling of XML text: reading it under checks, and keeping
 * the last text read or written. Derived classes supply Escrever and Ler, and the public methods
 * wrap them so that the kept text follows each success. Saving prefers that text to writing the
 * fields again, so a field changed after reading reaches a file only once GerarXML is called. The
 * free functions refuse bad input by throwing with its line and column.
 */
#include "dfe/sat/documento.h"

#include "base/arquivos.h"
#include "dfe/erro.h"
#include "dfe/familia.h"
#include "dfe/mensagens/campos_do_grupo.h"
#include "dfe/resposta_recebida.h"

namespace velvora::sat {
namespace {

/// The SAT's documents and their messages have no namespace of their own.
constexpr Familia kFamiliaSAT{kPrefixoCFe, "", "SAT"};
constexpr QLatin1StringView kNameSpaceDaAssinatura("http://www.w3.org/2000/09/xmldsig#");

QString Nomeado(std::string_view nome)
{
    return QString::fromUtf8(nome.data(), qsizetype(nome.size()));
}

[[noreturn]] void Recusar(const Trecho& elemento, const QString& motivo)
{
    const Posicao onde = elemento.Lugar();
    throw EVEVaDFeErro(
        QString("O XML não é lido: na linha %1, coluna %2, %3").arg(onde.linha).arg(onde.coluna).arg(motivo));
}

} // namespace

TextoSAT LerTextoSAT(const QByteArray& xml, std::string_view raiz, const char* deQue)
{
    TextoSAT texto{RespostaIndexada(xml), {}};
    // Points into the parsed document, so both are returned together and the shared pointer keeps
    // it alive.
    texto.raiz = texto.documento->Tudo().PrimeiroFilho();
    if (texto.raiz.Nome() != raiz)
        Recusar(texto.raiz, QString("o documento é <%1>, e não <%2>.").arg(Nomeado(texto.raiz.Nome()), Nomeado(raiz)));
    ConferirNameSpaces(texto.raiz, kFamiliaSAT, deQue);
    return texto;
}

void ConferirAssinaturaNoFim(const Trecho& raiz)
{
    const std::vector<Trecho> filhos = raiz.Elementos();
    for (size_t i = 0; i < filhos.size(); ++i) {
        if (filhos[i].Nome() != "Signature")
            continue;
        // Also catches a second signature: with infCFe, Signature, Signature, the first is at 1
        // and 2 < 3 refuses it. A root with no signature passes.
        if (i + 1 < filhos.size())
            Recusar(filhos[i],
                    QString("a assinatura (<Signature>) não é o último elemento de <%1>.").arg(Nomeado(raiz.Nome())));
        // The gate declares the namespace of an element whose namespace is not its parent's.
        if (filhos[i].Atributo("xmlns").Texto() != kNameSpaceDaAssinatura)
            Recusar(filhos[i], "a assinatura (<Signature>) não é do namespace das assinaturas.");
    }
}

void Identificacao::ClearSessao()
{
    cNF = nCFe = cDV = 0;
    dEmi = {};
    hEmi = {};
    assinaturaQRCODE.clear();
}

QByteArray DocumentoSAT::GerarXML(Forma forma)
{
    return xmlOriginal_ = Escrever(forma);
}

QByteArray DocumentoSAT::AsXMLString()
{
    return xmlOriginal_.isEmpty() ? GerarXML(Forma::Completa) : xmlOriginal_;
}

void DocumentoSAT::SetXMLString(const QByteArray& xml)
{
    // The argument may be our own text, which reading forgets.
    const QByteArray texto = xml; // NOLINT(performance-unnecessary-copy-initialization)
    // Ler goes first: if it throws, the refused text is not stored as the document's own.
    Ler(texto);
    xmlOriginal_ = texto;
}

void DocumentoSAT::LoadFromFile(const QString& arquivo)
{
    // Likewise, it may be our own NomeArquivo.
    const QString nome = arquivo; // NOLINT(performance-unnecessary-copy-initialization)
    // NomeArquivo changes only after the file has been read and accepted.
    SetXMLString(LerArquivo(nome));
    NomeArquivo = nome;
}

void DocumentoSAT::SaveToFile(const QString& arquivo)
{
    GravarArquivo(arquivo, AsXMLString());
    NomeArquivo = arquivo;
}

// The signature goes together with the text, since it holds only for those bytes.
void DocumentoSAT::EsquecerTexto()
{
    xmlOriginal_.clear();
    NomeArquivo.clear();
    signature = {};
}

} // namespace velvora::sat
