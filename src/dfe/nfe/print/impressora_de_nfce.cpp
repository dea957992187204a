#include "dfe/nfe/print/impressora_de_nfce.h"

#include "dfe/nfe/componente.h"
#include "dfe/nfe/print/comum.h"
#include "dfe/nfe/print/cupom_da_nfce.h"

namespace velvora::nfe {

using Itens = CupomDaNFCe::Itens;

CupomDaNFCe TVEVaNFeDANFCeFortes::Cupom(const TNFe* nota) const
{
    if (!VEVaNFe())
        throw EVEVaNFeException("Componente VEVaNFe não atribuído");
    if (!nota && VEVaNFe()->NotasFiscais.empty())
        throw EVEVaNFeException("Nenhuma NFe carregada");
    return {nota ? *nota : VEVaNFe()->NotasFiscais[0].NFe, *this, *VEVaNFe()};
}

void TVEVaNFeDANFCeFortes::ImprimirVenda(const report::Document& documento)
{
    saida_.Print(documento, {MostrarPreview, !MostrarPreview && Impressora.isEmpty(), Impressora, NumCopias});
}

void TVEVaNFeDANFCeFortes::ImprimirDANFE(const TNFe* nota)
{
    ImprimirVenda(Cupom(nota).Venda(Itens::Listar));
}

void TVEVaNFeDANFCeFortes::ImprimirDANFEResumido(const TNFe* nota)
{
    ImprimirVenda(Cupom(nota).Venda(Itens::Omitir));
}

void TVEVaNFeDANFCeFortes::ImprimirDANFECancelado(const TNFe* nota)
{
    saida_.Print(Cupom(nota).Cancelamento(), {MostrarPreview, MostrarPreview, Impressora, NumCopias});
}

void TVEVaNFeDANFCeFortes::ImprimirDANFEPDF(const TNFe* nota)
{
    const CupomDaNFCe cupom = Cupom(nota);
    GravarPDF(cupom.Venda(Itens::Listar), ArquivoPDFDaNota(cupom.Chave()));
}

void TVEVaNFeDANFCeFortes::ImprimirDANFEResumidoPDF(const TNFe* nota)
{
    const CupomDaNFCe cupom = Cupom(nota);
    GravarPDF(cupom.Venda(Itens::Omitir), ArquivoPDFDaNota(cupom.Chave()));
}

} // namespace velvora::nfe
