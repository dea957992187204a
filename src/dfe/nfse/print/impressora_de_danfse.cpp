#include "dfe/nfse/print/impressora_de_danfse.h"

#include "base/arquivos.h"
#include "dfe/nfse/componente.h"
#include "dfe/nfse/print/leiaute.h"
#include "dfe/print/formulario.h"

#include <QFile>

namespace velvora::nfse {

using report::Document;

TVEVaNFSe& TVEVaNFSeDANFSeFR::Componente() const
{
    if (!VEVaNFSe())
        throw EVEVaNFSeDANFSeFR("Propriedade VEVaNFSe não assinalada.");
    return *VEVaNFSe();
}

std::vector<const TNFSe*> TVEVaNFSeDANFSeFR::Notas(const TNFSe* nota) const
{
    if (nota)
        return {nota};
    std::vector<const TNFSe*> notas;
    for (const NotaFiscal& daLista : Componente().NotasFiscais)
        notas.push_back(&daLista.NFSe);
    return notas;
}

Document TVEVaNFSeDANFSeFR::Desenhar(const TNFSe& nota) const
{
    const QString caminho = "Caminho do arquivo de impressão do DANFSe";
    if (FastFile.trimmed().isEmpty())
        throw EVEVaNFSeDANFSeFR(caminho + " não assinalado.");
    if (FastFile.endsWith(".fr3", Qt::CaseInsensitive) && !QFile::exists(FastFile))
        throw EVEVaNFSeDANFSeFR(caminho + " \"" + FastFile + "\" inválido.");
    return DesenharDANFSe(DadosDoDANFSe(nota, *this), *this);
}

Document TVEVaNFSeDANFSeFR::PrepararRelatorio(const TNFSe* nota) const
{
    Document documento;
    for (const TNFSe* impressa : Notas(nota)) {
        const Document daNota = Desenhar(*impressa);
        documento.title = daNota.title;
        documento.Append(daNota);
    }
    return documento;
}

void TVEVaNFSeDANFSeFR::ImprimirDANFSe(const TNFSe* nota)
{
    const Document documento = PrepararRelatorio(nota);
    if (!documento.pages.empty())
        saida_.Print(documento, {MostrarPreview, MostrarPreview && Impressora.isEmpty(), Impressora, NumCopias});
}

QString TVEVaNFSeDANFSeFR::ArquivoPDFDaNota(const TNFSe& nota) const
{
    // The number and the series may come from the provider's answer, and they name a file.
    const QString nome =
        VEVaNFSe() ? VEVaNFSe()->GetNumID(nota) : NomeSeguro(nota.Numero + nota.IdentificacaoRps.Serie);
    return JuntarCaminho(PastaPDF(VEVaNFSe()), nome + "-nfse.pdf");
}

QString TVEVaNFSeDANFSeFR::ImprimirDANFSePDF(const TNFSe* nota)
{
    QString primeiro;
    for (const TNFSe* impressa : Notas(nota)) {
        const QString arquivo = ArquivoPDFDaNota(*impressa);
        dfe::formulario::GravarPDF(Desenhar(*impressa), arquivo);
        if (primeiro.isEmpty())
            primeiro = arquivo;
    }
    return primeiro;
}

} // namespace velvora::nfse
