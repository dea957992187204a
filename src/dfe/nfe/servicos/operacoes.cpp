// The component's operations that tie its notes and events to the services.

#include "base/texto.h"
#include "dfe/chave.h"
#include "dfe/nfe/componente.h"
#include "dfe/nfe/danfe.h"

namespace velvora::nfe {
namespace {

// The error messages of Enviar and EnviarEvento spell out both limits, so the texts must change
// along with them.
constexpr size_t kMaximoDeNotas = 50;
constexpr size_t kMaximoDeEventos = 20;

/// For `return Falhar(...)`: it comes back only when the log handler has taken the error.
bool Falhar(const TVEVaNFe& componente, const QString& mensagem)
{
    componente.GerarException(mensagem);
    return false;
}

// Nothing means that the query failed; an empty string means that it succeeded but brought no
// protocol. If the note is in the list, the query also updates it.
std::optional<QString> ConsultarProtocolo(TWebServices& servicos, const QString& chave)
{
    servicos.Consulta.SetNFeChave(chave);
    if (!servicos.Exigir(servicos.Consulta))
        return std::nullopt;
    return servicos.Consulta.Protocolo;
}

/// Fills what the event lacks from its note in the list.
bool CompletarPelaNota(TVEVaNFe& componente, TInfEvento& evento)
{
    const QString chave = SomenteNumeros(evento.chNFe);
    // An event without a key is taken to be about the first note, so the list must not be empty.
    // EnviarEvento checks that before it calls.
    const NotaFiscal* nota = chave.isEmpty() ? &componente.NotasFiscais[0] : componente.NotasFiscais.Procurar(chave);
    if (!nota)
        return Falhar(componente, "Não existe NFe com a chave [" + chave + "] carregada");

    // What the caller filled in is kept; only blanks are taken from the note.
    if (evento.CNPJ.trimmed().isEmpty())
        evento.CNPJ = nota->NFe.Emit.CNPJCPF;
    if (chave.isEmpty())
        evento.chNFe = nota->NumID();
    // Only a cancellation needs the protocol of the authorisation, and one given by the caller is
    // not replaced.
    if (evento.tpEvento != teCancelamento || !evento.detEvento.nProt.trimmed().isEmpty())
        return true;

    std::optional<QString> protocolo = nota->NFe.procNFe.nProt;
    // The server is asked only when the note in memory has no protocol.
    if (protocolo->trimmed().isEmpty())
        protocolo = ConsultarProtocolo(componente.WebServices, evento.chNFe);
    // After a failed query the field stays empty and the result is false, which makes EnviarEvento
    // stop before sending.
    evento.detEvento.nProt = protocolo.value_or(QString());
    return protocolo.has_value();
}

bool Cancelar(TVEVaNFe& componente, const QString& chave, const QString& justificativa, int lote)
{
    const std::optional<QString> protocolo = ConsultarProtocolo(componente.WebServices, chave);
    if (!protocolo)
        return false;

    // Each cancellation goes as a batch of its own, and whatever events the component held are
    // dropped.
    componente.EventoNFe.Evento.clear();
    // Both names refer to the element inside the batch, not to copies. That is why registro shows
    // the server's answer after EnviarEvento, which neither adds nor removes elements.
    auto& [evento, registro] = componente.EventoNFe.Evento.emplace_back();
    // In the key the issuer's CNPJ follows two digits of state and four of year and month, so it
    // starts at index 6: in 352401 followed by the CNPJ, the first six are skipped.
    evento.CNPJ = chave.mid(6, kDigitosDoCnpj);
    evento.cOrgao = ExtrairUFChaveAcesso(chave);
    evento.dhEvento = componente.Externo.relogio.Agora();
    evento.tpEvento = teCancelamento;
    evento.chNFe = chave;
    evento.detEvento = {.nProt = *protocolo, .xJust = justificativa};

    // A refused batch is reported with the answer's reason, and any other failure with its own.
    if (!componente.EnviarEvento(lote))
        return false;
    // A processed batch does not mean a registered event, so the event's own answer decides.
    if (registro.Registrado())
        return true;
    // The reason is empty when no record was paired with the event, hence the general message.
    return Falhar(componente, registro.xMotivo.isEmpty()
                                  ? "A resposta do servidor não traz o resultado do cancelamento."
                                  : registro.xMotivo);
}

/// False when there is no layout to print with.
bool ImprimirCom(const TVEVaNFe& componente, void (TVEVaNFeDANFEClass::*operacao)(const TNFe*))
{
    if (!componente.DANFE())
        return Falhar(componente, "Componente DANFE não associado.");
    (componente.DANFE()->*operacao)(nullptr);
    return true;
}

bool Distribuir(TWebServices& servicos, int cUFAutor, const QString& CNPJCPF, const QString& ultNSU, const QString& NSU,
                const QString& chNFe)
{
    TDistribuicaoDFe& servico = servicos.DistribuicaoDFe;
    // All five fields are set on every call, blanks included, so that nothing from an earlier
    // query slips into this one.
    servico.cUFAutor = cUFAutor;
    servico.CNPJCPF = CNPJCPF;
    servico.ultNSU = ultNSU;
    servico.NSU = NSU;
    servico.chNFe = chNFe;
    return servicos.Exigir(servico);
}

} // namespace

bool TVEVaNFe::Enviar(const QString& lote, OpcoesDeEnvio opcoes)
{
    if (NotasFiscais.empty())
        return Falhar(*this, "ERRO: Nenhuma NF-e adicionada ao Lote");
    if (NotasFiscais.size() > kMaximoDeNotas)
        GerarException("ERRO: Conjunto de NF-e transmitidas (máximo de 50 NF-e) excedido. Quantidade atual: " +
                       QString::number(NotasFiscais.size()));

    // The order matters: the schema requires the signature, so a note has to be signed before it
    // is validated.
    NotasFiscais.Assinar();
    NotasFiscais.Validar();
    if (!WebServices.Envia(lote, opcoes.Sincrono))
        return false;

    for (const NotaFiscal& nota : NotasFiscais) {
        // Runs only after a successful send, and skips notes that were not confirmed.
        if (DANFE() && opcoes.Imprimir && nota.Confirmada())
            nota.Imprimir();
    }
    return true;
}

bool TVEVaNFe::Cancelamento(const QString& justificativa, int lote)
{
    if (NotasFiscais.empty())
        return Falhar(*this, "ERRO: Nenhuma Nota Fiscal Eletrônica Informada!");
    // Stops at the first failure. If the second of three notes is refused, the first stays
    // cancelled and the third is not tried.
    return std::ranges::all_of(
        NotasFiscais, [&](const NotaFiscal& nota) { return Cancelar(*this, nota.NumID(), justificativa, lote); });
}

bool TVEVaNFe::Consultar(const QString& chave)
{
    if (chave.isEmpty() && NotasFiscais.empty())
        return Falhar(*this, "ERRO: Nenhuma Nota Fiscal Eletrônica ou Chave Informada!");

    TNFeConsulta& consulta = WebServices.Consulta;
    if (!chave.isEmpty()) {
        // Comes before the list is emptied: an invalid key throws here and leaves the loaded notes
        // in place.
        consulta.SetNFeChave(chave);
        // With the list empty, the query runs with the configured environment and version and has
        // no note to update.
        NotasFiscais.Clear();
        return consulta.Executar();
    }
    bool todas = true;
    for (const NotaFiscal& nota : NotasFiscais) {
        consulta.SetNFeChave(nota.NumID());
        // The &= always runs the query on its right, so one failure does not keep the remaining
        // notes from being consulted, unlike in Cancelamento.
        todas &= consulta.Executar();
    }
    return todas;
}

bool TVEVaNFe::EnviarCartaCorrecao(int idLote)
{
    // The letters replace the events already waiting, so that an earlier batch is not sent again
    // with them.
    EventoNFe.Evento.clear();
    for (const CartaDeCorrecao& carta : CartaCorrecao.CCe.Evento)
        EventoNFe.Evento.push_back({carta.ComoEvento()});
    return EnviarEvento(idLote);
}

bool TVEVaNFe::EnviarEvento(int idLote)
{
    if (EventoNFe.Evento.empty())
        return Falhar(*this, "ERRO: Nenhum Evento adicionado ao Lote");
    if (EventoNFe.Evento.size() > kMaximoDeEventos)
        GerarException("ERRO: Conjunto de Eventos transmitidos (máximo de 20) excedido. Quantidade atual: " +
                       QString::number(EventoNFe.Evento.size()));

    WebServices.EnvEvento.idLote = idLote;
    for (TEventoDoLote& item : EventoNFe.Evento) {
        TInfEvento& evento = item.InfEvento;
        // Zero counts as not filled in and becomes 1; a second correction of the same note has to
        // bring its own 2.
        if (evento.nSeqEvento == 0)
            evento.nSeqEvento = 1;
        evento.tpAmb = Configuracoes.WebServices.Ambiente;
        // With no notes loaded there is nothing to complete from, and the event goes as the caller
        // wrote it.
        if (!NotasFiscais.empty() && !CompletarPelaNota(*this, evento))
            return false;
    }
    return WebServices.Exigir(WebServices.EnvEvento);
}

bool TVEVaNFe::Inutilizar(const QString& CNPJ, const QString& justificativa, const FaixaDeNumeros& faixa)
{
    // The model comes from the configuration, not from the caller.
    return WebServices.Inutiliza(CNPJ, justificativa, Configuracoes.Geral.ModeloDFCodigo(), faixa);
}

bool TVEVaNFe::ConsultaNFeDest(const QString& CNPJ, TdfeIndicadorNFe indNFe, TdfeIndicadorEmissor indEmi,
                               const QString& ultNSU)
{
    TNFeConsNFeDest& servico = WebServices.ConsNFeDest;
    servico.CNPJ = CNPJ;
    servico.indNFe = indNFe;
    servico.indEmi = indEmi;
    servico.ultNSU = ultNSU;
    return WebServices.Exigir(servico);
}

bool TVEVaNFe::Download()
{
    return WebServices.Exigir(WebServices.DownloadNFe);
}

bool TVEVaNFe::AdministrarCSC(const QString& raizCNPJ, TdfeIndOperacao operacao, int idCsc, const QString& codigoCsc)
{
    TAdministrarCSCNFCe& servico = WebServices.AdministrarCSCNFCe;
    servico.RaizCNPJ = raizCNPJ;
    servico.indOP = operacao;
    servico.idCsc = idCsc;
    servico.codigoCsc = codigoCsc;
    return WebServices.Exigir(servico);
}

bool TVEVaNFe::DistribuicaoDFe(int cUFAutor, const QString& CNPJCPF, const QString& ultNSU, const QString& NSU)
{
    // The key is left blank, and DistribuicaoDFePorChaveNFe does the opposite: it gives the key
    // and blanks both numbers.
    return Distribuir(WebServices, cUFAutor, CNPJCPF, ultNSU, NSU, {});
}

bool TVEVaNFe::DistribuicaoDFePorUltNSU(int cUFAutor, const QString& CNPJCPF, const QString& ultNSU)
{
    return DistribuicaoDFe(cUFAutor, CNPJCPF, ultNSU, {});
}

bool TVEVaNFe::DistribuicaoDFePorNSU(int cUFAutor, const QString& CNPJCPF, const QString& NSU)
{
    return DistribuicaoDFe(cUFAutor, CNPJCPF, {}, NSU);
}

bool TVEVaNFe::DistribuicaoDFePorChaveNFe(int cUFAutor, const QString& CNPJCPF, const QString& chNFe)
{
    return Distribuir(WebServices, cUFAutor, CNPJCPF, {}, {}, chNFe);
}

void TVEVaNFe::ImprimirEvento() const
{
    // The result can be ignored, because a missing layout has already been reported by then.
    ImprimirCom(*this, &TVEVaNFeDANFEClass::ImprimirEVENTO);
}

void TVEVaNFe::ImprimirEventoPDF() const
{
    ImprimirCom(*this, &TVEVaNFeDANFEClass::ImprimirEVENTOPDF);
}

void TVEVaNFe::ImprimirInutilizacao() const
{
    ImprimirCom(*this, &TVEVaNFeDANFEClass::ImprimirINUTILIZACAO);
}

void TVEVaNFe::ImprimirInutilizacaoPDF() const
{
    ImprimirCom(*this, &TVEVaNFeDANFEClass::ImprimirINUTILIZACAOPDF);
}

void TVEVaNFe::EnviarEmailEvento(net::Email email)
{
    if (EventoNFe.Evento.empty()) {
        // Nothing is sent after this error, even when the log handler takes it and the call
        // returns.
        GerarException("ERRO: Nenhum Evento adicionado ao Lote");
    } else if (ImprimirCom(*this, &TVEVaNFeDANFEClass::ImprimirEVENTOPDF)) {
        // The PDF has to be printed first, as the line above does, for there to be a file to
        // attach. Only the first event's PDF goes along, and since the message was taken by value,
        // the caller's own list of attachments is not changed.
        email.ArquivosAnexos << DANFE()->ArquivoPDFDoEvento(EventoNFe.Evento.front().InfEvento.id);
        EnviarEmail(email);
    }
}

} // namespace velvora::nfe
