#include "dfe/nfe/print/impressora_de_danfe.h"

#include "dfe/nfe/componente.h"
#include "dfe/nfe/print/comum.h"
#include "dfe/nfe/print/leiautes.h"

#include <QFile>

namespace velvora::nfe {

using report::Document;

namespace {

void ExigirModelo(const QString& modelo, const QString& doQue)
{
    const QString caminho = "Caminho do arquivo de impressão " + doQue;
    if (modelo.trimmed().isEmpty())
        throw EVEVaNFeDANFEFR(caminho + " não assinalado.");
    if (modelo.endsWith(".fr3", Qt::CaseInsensitive) && !QFile::exists(modelo))
        throw EVEVaNFeDANFEFR(caminho + " \"" + modelo + "\" inválido.");
}

void Acrescentar(Document& todos, const Document& outro)
{
    todos.title = outro.title;
    todos.Append(outro);
}

} // namespace

TVEVaNFe& TVEVaNFeDANFEFR::Componente() const
{
    if (!VEVaNFe())
        throw EVEVaNFeDANFEFR("Propriedade VEVaNFe não assinalada.");
    return *VEVaNFe();
}

std::vector<const TNFe*> TVEVaNFeDANFEFR::Notas(const TNFe* nota) const
{
    if (nota)
        return {nota};
    std::vector<const TNFe*> notas;
    for (const NotaFiscal& daLista : Componente().NotasFiscais)
        notas.push_back(&daLista.NFe);
    return notas;
}

Document TVEVaNFeDANFEFR::PrepararRelatorioDANFE(const TNFe* nota)
{
    ExigirModelo(FastFile, "do DANFE");
    Document documento;
    for (const TNFe* impressa : Notas(nota)) {
        const DadosDoDANFE dados(*impressa, {*this, *this});
        const bool nfce = impressa->Ide.modelo == kModeloNFCe;
        Acrescentar(documento, nfce ? DesenharBobina(dados, Componente()) : DesenharRetrato(dados));
    }
    return documento;
}

Document TVEVaNFeDANFEFR::PrepararRelatorioEvento()
{
    ExigirModelo(FastFileEvento, "do EVENTO");
    if (Componente().EventoNFe.Evento.empty())
        throw EVEVaNFeDANFEFR("Evento não foi assinalado.");
    Document documento;
    for (const TEventoDoLote& evento : Componente().EventoNFe.Evento) {
        const NotaFiscal* nota = Componente().NotasFiscais.Procurar(evento.InfEvento.chNFe);
        Acrescentar(documento, DesenharEvento(evento, nota ? &nota->NFe : nullptr, {*this, *this}));
    }
    return documento;
}

Document TVEVaNFeDANFEFR::PrepararRelatorioInutilizacao()
{
    ExigirModelo(FastFileInutilizacao, "de INUTILIZAÇÃO");
    const TRetInutNFe& resposta = Componente().InutNFe.RetInutNFe;
    if (resposta.cStat == 0)
        throw EVEVaNFeDANFEFR("INUTILIZAÇÃO não foi assinalada.");
    return DesenharInutilizacao(resposta, *this);
}

void TVEVaNFeDANFEFR::Imprimir(const Document& documento)
{
    if (!documento.pages.empty())
        saida_.Print(documento, {MostrarPreview, ShowDialog, Impressora, NumCopias});
}

void TVEVaNFeDANFEFR::ImprimirDANFE(const TNFe* nota)
{
    Detalhado = true;
    Imprimir(PrepararRelatorioDANFE(nota));
}

void TVEVaNFeDANFEFR::ImprimirDANFEResumido(const TNFe* nota)
{
    Detalhado = false;
    Imprimir(PrepararRelatorioDANFE(nota));
}

void TVEVaNFeDANFEFR::ImprimirDANFEPDF(const TNFe* nota)
{
    const Document documento = PrepararRelatorioDANFE(nota);
    if (documento.pages.empty())
        throw EVEVaNFeDANFEFR("Nenhuma NFe carregada");
    GravarPDF(documento, ArquivoPDFDaNota(Notas(nota).back()->infNFe.ID));
}

void TVEVaNFeDANFEFR::ImprimirEVENTO(const TNFe*)
{
    Imprimir(PrepararRelatorioEvento());
}

void TVEVaNFeDANFEFR::ImprimirEVENTOPDF(const TNFe*)
{
    const Document documento = PrepararRelatorioEvento();
    GravarPDF(documento, ArquivoPDFDoEvento(Componente().EventoNFe.Evento.front().InfEvento.id));
}

void TVEVaNFeDANFEFR::ImprimirINUTILIZACAO(const TNFe*)
{
    Imprimir(PrepararRelatorioInutilizacao());
}

void TVEVaNFeDANFEFR::ImprimirINUTILIZACAOPDF(const TNFe*)
{
    const Document documento = PrepararRelatorioInutilizacao();
    GravarPDF(documento, ArquivoPDF(Componente().InutNFe.RetInutNFe.Id, "-ped-inu.pdf"));
}

} // namespace velvora::nfe
