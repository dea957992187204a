#include "dfe/sat/documento.h"

#include "base/arquivos.h"

namespace velvora::sat {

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
    Ler(texto);
    xmlOriginal_ = texto;
}

void DocumentoSAT::LoadFromFile(const QString& arquivo)
{
    // Likewise, it may be our own NomeArquivo.
    const QString nome = arquivo; // NOLINT(performance-unnecessary-copy-initialization)
    SetXMLString(LerArquivo(nome));
    NomeArquivo = nome;
}

void DocumentoSAT::SaveToFile(const QString& arquivo)
{
    GravarArquivo(arquivo, AsXMLString());
    NomeArquivo = arquivo;
}

void DocumentoSAT::EsquecerTexto()
{
    xmlOriginal_.clear();
    NomeArquivo.clear();
    signature = {};
}

} // namespace velvora::sat
