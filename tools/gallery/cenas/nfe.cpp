/*
 * Prints electronic invoices, consumer receipts, a correction letter and a number invalidation
 * through the DANFE layouts, straight from the component and without any window. Com wraps a
 * printing function into a scene: it builds a component and a layout, joins them and passes the
 * component on. The printing functions add their data to that component, adjust the layout through
 * DANFE() and print last.
 */
#include "dfe/nfe/print/impressora_de_danfe.h"
#include "dfe/nfe/print/impressora_de_nfce.h"
#include "gallery/cenas/logo_de_exemplo.h"
#include "gallery/galeria.h"
#include "support/nfe/impressos/exemplos.h"

namespace velvora::galeria {
namespace {

using namespace nfe;

// The returned function holds its own copy of imprime, so it can be kept in the table below and
// run later. Component and layout are locals of one run, which means that the pointer given to
// SetDANFE is good while imprime runs, and that no note passes from one scene to the next.
template <class Leiaute = TVEVaNFeDANFEFR>
std::function<void(Estudio&)> Com(std::function<void(TVEVaNFe&)> imprime)
{
    return [=](Estudio& estudio) {
        TVEVaNFe componente({estudio.pasta.Caminho(), estudio.relogio});
        componente.Configuracoes.WebServices.Params = test::kEnderecosDaNFCe;
        Leiaute leiaute(estudio.saida);
        componente.SetDANFE(&leiaute);
        imprime(componente);
    };
}

/// The suppliers' notes lie beside the repository, and may be absent.
auto DoFornecedor(const QString& arquivo)
{
    // If the file is absent, nothing is loaded and Imprimir is called on a list without notes.
    return Com([=](TVEVaNFe& componente) {
        if (const QString caminho = test::DadoCompartilhado("samples/" + arquivo); !caminho.isEmpty())
            componente.NotasFiscais.LoadFromFile(caminho);
        componente.NotasFiscais.Imprimir();
    });
}

QString Logo(const QString& pasta)
{
    return SalvaLogoDeExemplo(pasta, "logo.png", {160, 80}, "Exemplo");
}

void CemItens(TVEVaNFe& componente)
{
    componente.DANFE()->Logo = Logo(componente.Externo.pasta);
    componente.NotasFiscais.Add().NFe = test::NotaCompleta(100);
    componente.NotasFiscais.Imprimir();
}

void EmContingencia(TVEVaNFe& componente)
{
    // A reference to the note inside the component, so the changes below reach what is printed.
    // Clearing procNFe removes the authorisation, which a contingency note doesn't have yet.
    // GerarXML comes after the changes so that the XML holds them.
    NotaFiscal& nota = componente.NotasFiscais.Add();
    nota.NFe = test::NotaCompleta(3);
    nota.NFe.procNFe = {};
    nota.NFe.Ide.tpAmb = taHomologacao;
    nota.NFe.Ide.tpEmis = teFSDA;
    nota.GerarXML();
    componente.DANFE()->PosCanhoto = prRodape;
    componente.DANFE()->ExibirResumoCanhoto = true;
    nota.Imprimir();
}

void Carta(TVEVaNFe& componente)
{
    // The assignment yields the stored note, and the letter is registered for its access key, so
    // that note and event belong together.
    const TNFe& nota = componente.NotasFiscais.Add().NFe = test::NotaCompleta(1);
    componente.EventoNFe.Evento.push_back(test::CartaRegistrada(nota.infNFe.Chave()));
    componente.DANFE()->ImprimirEVENTO();
}

void Inutilizacao(TVEVaNFe& componente)
{
    componente.InutNFe.RetInutNFe = test::InutilizacaoHomologada();
    componente.DANFE()->ImprimirINUTILIZACAO();
}

void Venda(TVEVaNFe& componente)
{
    TNFe& nota = componente.NotasFiscais.Add().NFe = test::NFCeCompleta();
    // The customer hands over 15,00 in cash for the 10,00 left after the card, and takes 5,00 back.
    nota.pag.front().vPag = 15;
    componente.DANFE()->Logo = Logo(componente.Externo.pasta);
    // The change is 15 - 10 = 5. It is set on the layout, apart from the payment in the note, so
    // the two have to be kept in step by hand.
    componente.DANFE()->vTroco = 5;
    componente.NotasFiscais.Imprimir();
}

void VendaCancelada(TVEVaNFe& componente)
{
    componente.NotasFiscais.Add().NFe = test::NFCeCompleta();
    componente.DANFE()->NFeCancelada = true;
    componente.NotasFiscais.ImprimirCancelado();
}

// Com without a type uses TVEVaNFeDANFEFR. Venda appears twice, once with TVEVaNFeDANFCeFortes and
// once with that default, so a change to it alters both prints.
const Cena cenas[] = {
    {"nfe-fornecedor-3-itens", DoFornecedor("nfe-3-itens.xml")},
    {"nfe-fornecedor-16-itens", DoFornecedor("nfe-16-itens.xml")},
    {"nfe-100-itens", Com(CemItens)},
    {"nfe-contingencia", Com(EmContingencia)},
    {"nfe-carta-de-correcao", Com(Carta)},
    {"nfe-inutilizacao", Com(Inutilizacao)},
    {"nfe-consumidor", Com<TVEVaNFeDANFCeFortes>(Venda)},
    {"nfe-consumidor-cancelada", Com<TVEVaNFeDANFCeFortes>(VendaCancelada)},
    {"nfe-consumidor-80mm", Com(Venda)},
};

} // namespace
} // namespace velvora::galeria
