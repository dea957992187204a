// The component's operations that tie its CT-e and events to the services.

#include "base/texto.h"
#include "dfe/chave.h"
#include "dfe/cte/componente.h"
#include "dfe/cte/dacte.h"
#include "dfe/validadores.h"

namespace velvora::cte {
namespace {

// The message in Enviar repeats this 50 as text, so both change together; the same goes for the 20
// below and the message in EnviarEvento.
constexpr size_t kMaximoDeConhecimentos = 50;
constexpr size_t kMaximoDeEventos = 20;

/// For `return Falhar(...)`: it comes back only when the log handler has taken the error.
bool Falhar(const TVEVaCTe& componente, const QString& mensagem)
{
    componente.GerarException(mensagem);
    return false;
}

// No value means that the consultation failed; an empty text means that it went through without
// giving a protocol number.
std::optional<QString> ConsultarProtocolo(TWebServices& servicos, const QString& chave)
{
    servicos.Consulta.SetCTeChave(chave);
    if (!servicos.Exigir(servicos.Consulta))
        return std::nullopt;
    return servicos.Consulta.Protocolo;
}

/// Fills what the event lacks from its CT-e in the list.
bool CompletarPeloConhecimento(TVEVaCTe& componente, TInfEvento& evento)
{
    const QString chave = SomenteNumeros(evento.chCTe);
    // An event without a key is taken to be of the first CT-e, so the list must not be empty;
    // EnviarEvento calls this only when it holds something.
    const Conhecimento* conhecimento =
        chave.isEmpty() ? &componente.Conhecimentos[0] : componente.Conhecimentos.Procurar(chave);
    if (!conhecimento)
        return Falhar(componente, "Não existe CTe com a chave [" + chave + "] carregado");

    if (evento.CNPJ.trimmed().isEmpty())
        evento.CNPJ = conhecimento->CTe.emit.CNPJ;
    if (chave.isEmpty())
        evento.chCTe = conhecimento->NumID();
    if (evento.tpEvento != teCancelamento || !evento.detEvento.nProt.trimmed().isEmpty())
        return true;

    // The protocol kept in the CT-e is used first, and the service is asked only when that is
    // blank. A failed consultation returns false, which stops EnviarEvento before any event is
    // sent.
    std::optional<QString> protocolo = conhecimento->CTe.procCTe.nProt;
    if (protocolo->trimmed().isEmpty())
        protocolo = ConsultarProtocolo(componente.WebServices, evento.chCTe);
    evento.detEvento.nProt = protocolo.value_or(QString());
    return protocolo.has_value();
}

void Cancelar(TVEVaCTe& componente, const QString& chave, const QString& justificativa, int lote)
{
    // Consulting first gives the protocol number that the cancellation quotes, and a consultation
    // that fails ends here with an exception.
    TCTeConsulta& consulta = componente.WebServices.Consulta;
    consulta.SetCTeChave(chave);
    if (!consulta.Executar())
        throw EVEVaCTeException(consulta.Msg);

    componente.EventoCTe.Evento.clear();
    // These are references into the vector, so it must not grow while they are in use.
    // EnviarEvento works on the same list, and registro then shows its result.
    auto& [evento, registro] = componente.EventoCTe.Evento.emplace_back();
    // The key begins with two digits of state and four of year and month, so the CNPJ starts at
    // offset 6; a key beginning with 35 gives cOrgao 35.
    evento.CNPJ = chave.mid(6, kDigitosDoCnpj);
    evento.cOrgao = chave.left(2).toInt();
    evento.dhEvento = componente.Externo.relogio.Agora();
    evento.tpEvento = teCancelamento;
    evento.chCTe = chave;
    evento.detEvento.nProt = consulta.Protocolo;
    evento.detEvento.xJust = justificativa;
    if (!componente.EnviarEvento(lote) || !registro.Registrado())
        throw EVEVaCTeException(registro.xMotivo.isEmpty() ? componente.WebServices.EnvEvento.Msg : registro.xMotivo);
}

bool Distribuir(TVEVaCTe& componente, int cUFAutor, const QString& CNPJCPF, const QString& ultNSU, const QString& NSU)
{
    TDistribuicaoDFe& servico = componente.WebServices.DistribuicaoDFe;
    servico.cUFAutor = cUFAutor;
    servico.CNPJCPF = CNPJCPF;
    // Both numbers are set on each call, one of them empty, so that an NSU from an earlier call
    // does not turn a request by ultNSU into one for a single document.
    servico.ultNSU = ultNSU;
    servico.NSU = NSU;
    const bool atendido = componente.WebServices.Exigir(servico);
    componente.RetDistDFeInt = servico.retDistDFeInt;
    return atendido;
}

} // namespace

bool TVEVaCTe::Enviar(const QString& lote, bool imprimir)
{
    if (Conhecimentos.empty())
        return Falhar(*this, "ERRO: Nenhum CT-e adicionado ao Lote");
    if (Conhecimentos.size() > kMaximoDeConhecimentos)
        return Falhar(*this, "ERRO: Conjunto de CT-e transmitidos (máximo de 50 CT-e) excedido. Quantidade atual: " +
                                 QString::number(Conhecimentos.size()));

    Conhecimentos.Assinar();
    Conhecimentos.Validar();
    if (!WebServices.Envia(lote))
        return false;

    for (const Conhecimento& conhecimento : Conhecimentos) {
        // Without a DACTE nothing is printed, and the sending still counts as done.
        if (DACTE() && imprimir && conhecimento.Confirmado())
            conhecimento.Imprimir();
    }
    return true;
}

bool TVEVaCTe::Consultar(const QString& chave)
{
    if (chave.trimmed().isEmpty() && Conhecimentos.empty())
        return Falhar(*this, "ERRO: Nenhum CT-e ou Chave Informada!");

    TCTeConsulta& consulta = WebServices.Consulta;
    if (!chave.trimmed().isEmpty()) {
        // Asking by key empties the list, so the answer updates no CT-e and the address is found
        // with the settings.
        Conhecimentos.Clear();
        consulta.SetCTeChave(chave);
        return consulta.Executar();
    }
    // Every CT-e is asked about, whatever the answers before.
    bool todos = true;
    for (const Conhecimento& conhecimento : Conhecimentos) {
        consulta.SetCTeChave(conhecimento.NumID());
        // The &= still runs Executar after a failure, which a && would skip. The one consulta
        // object is reused, so its fields show the last CT-e.
        todos &= consulta.Executar();
    }
    return todos;
}

bool TVEVaCTe::Cancelamento(const QString& justificativa, int lote)
{
    if (Conhecimentos.empty())
        return Falhar(*this, "ERRO: Nenhum CT-e Informado!");
    QStringList chaves;
    for (const Conhecimento& conhecimento : Conhecimentos)
        chaves << conhecimento.NumID();
    // An exception for one key ends the loop, and the cancellations before it stand.
    for (const QString& chave : chaves)
        Cancelar(*this, chave, justificativa, lote);
    return true;
}

bool TVEVaCTe::EnviarEvento(int idLote)
{
    if (EventoCTe.Evento.empty())
        return Falhar(*this, "ERRO: Nenhum Evento adicionado ao Lote");
    if (EventoCTe.Evento.size() > kMaximoDeEventos)
        return Falhar(*this, "ERRO: Conjunto de Eventos transmitidos (máximo de 20) excedido. Quantidade atual: " +
                                 QString::number(EventoCTe.Evento.size()));

    WebServices.EnvEvento.idLote = idLote;
    // All events are completed before the first is sent, so one that cannot be completed holds
    // back the whole batch.
    for (TEventoDoLote& item : EventoCTe.Evento) {
        TInfEvento& evento = item.InfEvento;
        if (evento.nSeqEvento == 0)
            evento.nSeqEvento = 1;
        // The settings' environment replaces what the event held, and the address is later looked
        // up with it.
        evento.tpAmb = Configuracoes.WebServices.Ambiente;
        if (!Conhecimentos.empty() && !CompletarPeloConhecimento(*this, evento))
            return false;
    }
    return WebServices.Exigir(WebServices.EnvEvento);
}

bool TVEVaCTe::DistribuicaoDFePorUltNSU(int cUFAutor, const QString& CNPJCPF, const QString& ultNSU)
{
    return Distribuir(*this, cUFAutor, CNPJCPF, ultNSU, {});
}

bool TVEVaCTe::DistribuicaoDFePorNSU(int cUFAutor, const QString& CNPJCPF, const QString& NSU)
{
    return Distribuir(*this, cUFAutor, CNPJCPF, {}, NSU);
}

bool TVEVaCTe::Inutilizar(const QString& CNPJ, const QString& justificativa, const FaixaDeNumeros& faixa)
{
    return WebServices.Inutiliza(CNPJ, justificativa, kModeloCTe, faixa);
}

} // namespace velvora::cte

namespace velvora::cte {

void TVEVaCTe::ImprimirEvento() const
{
    ExigirDACTE(*this).ImprimirEVENTO();
}

void TVEVaCTe::ImprimirEventoPDF() const
{
    ExigirDACTE(*this).ImprimirEVENTOPDF();
}

void TVEVaCTe::ImprimirInutilizacao() const
{
    ExigirDACTE(*this).ImprimirINUTILIZACAO();
}

void TVEVaCTe::ImprimirInutilizacaoPDF() const
{
    ExigirDACTE(*this).ImprimirINUTILIZACAOPDF();
}

void TVEVaCTe::EnviarEmailEvento(net::Email email)
{
    if (EventoCTe.Evento.empty()) {
        GerarException("ERRO: Nenhum Evento adicionado ao Lote");
        return;
    }
    TVEVaCTeDACTEClass& dacte = ExigirDACTE(*this);
    // The PDF has to be made before its path is attached. Only the first event's file is attached,
    // and to this function's own copy of the email.
    dacte.ImprimirEVENTOPDF();
    email.ArquivosAnexos << dacte.ArquivoPDFDoEvento(EventoCTe.Evento.front().InfEvento.id);
    EnviarEmail(email);
}

} // namespace velvora::cte
