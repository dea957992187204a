/*
 * Writes events into a batch, reads events and the authority's registrations, and decides which
 * registration answers which event. A request goes out through EscreverLote, whose callback writes
 * each event with EscreverEvento. On the way back, RegistroDoEvento::Ler also records where the
 * type, sequence and key stood, and EmparelharRegistros relies on those places both to tell a
 * field left out from one given and to say where a refused answer is wrong. EventoProcessado then
 * joins a signed event to its registration, and PartesDoEventoProcessado takes such a pair apart
 * again, so both must derive the element names alike.
 */
#include "dfe/mensagens/evento.h"

#include "base/texto.h"
#include "dfe/mensagens/campos_do_grupo.h"
#include "dfe/mensagens/tipos_das_respostas.h"
#include "dfe/validadores.h"

#include <ranges>

namespace velvora::dfe {

QString IdDoEvento(TdfeTpEvento tipo, const QString& chave, int sequencia)
{
    // With a six-digit type and a key of 44 digits, this makes 2 + 6 + 44 + 2 = 54 characters, the
    // length that EscreverEvento checks for. A sequence of 1 is written "01".
    return QString("ID") + ParaCodigo(tipo) + SomenteNumeros(chave) + ZerosEsquerda(sequencia, 2);
}

QString DadosDoEvento::TipoEvento() const
{
    const QString codigo = ParaCodigo(tpEvento);
    // A type without a code would otherwise leave the Id and tpEvento without their six digits, so
    // it stops here.
    if (codigo.isEmpty())
        throw EventoException("Tipo do Evento não Implementado!");
    return codigo;
}

int DadosDoEvento::OrgaoPara(const QString& chave) const
{
    // A key begins with the two-digit code of its state: "35..." gives 35 when cOrgao is 0. An
    // empty key, or one that doesn't begin with digits, converts to 0 and is refused below.
    const int orgao = cOrgao != 0 ? cOrgao : chave.left(2).toInt();
    if (orgao == 0)
        throw EventoException("Campo cOrgao não informado");
    return orgao;
}

void DadosDoEvento::Ler(const Trecho& infEvento)
{
    const CamposDoGrupo campos(infEvento);
    id = infEvento.Atributo("Id=").Texto();
    cOrgao = campos.Inteiro("cOrgao");
    tpAmb = campos.Codigo<TdfeTipoAmbiente>("tpAmb");
    // The author's own number: the details inside may hold somebody else's.
    CNPJ = campos.CNPJCPF();
    dhEvento = campos.DataHora("dhEvento");
    tpEvento = campos.Codigo<TdfeTpEvento>("tpEvento");
    nSeqEvento = campos.Inteiro("nSeqEvento");
}

QString DadosDoEvento::LerSeConstruido(const Trecho& infEvento)
{
    // When the code comes back filled, every field but the Id keeps its default, and tpEvento
    // still says teCCe. The caller must therefore look at the returned code before trusting the
    // type.
    QString codigo = TipoNaoConstruido(infEvento);
    if (codigo.isEmpty())
        Ler(infEvento);
    else
        id = infEvento.Atributo("Id").Texto();
    return codigo;
}

void RegistroDoEvento::Ler(const Trecho& infEvento, const char* tagDaChave)
{
    // Held as the answer that brought it types it, or else as a processed event of its family.
    const std::string_view sigla = std::string_view(tagDaChave).substr(2);
    // From "chNFe", dropping "ch" leaves "NFe", and so the fallback "procEventoNFe". The tag
    // passed in must therefore be "ch" followed by the family's letters.
    const CamposDoGrupo campos(infEvento, TiposDoGrupo(sigla, infEvento, "procEvento" + std::string(sigla)));
    // An element empty, or a sequence of 0, names nothing: some refusals are written so.
    const auto lugar = [&](const char* tag) -> std::optional<Posicao> {
        const Trecho elemento = infEvento.Filho(tag);
        const QString texto = campos.Texto(tag);
        if (!elemento || texto.isEmpty() || texto == "0")
            return std::nullopt;
        return elemento.Lugar();
    };
    // In the order in which Lugares declares them. The last is set even when the other three are
    // none, so a refusal has a place to point at.
    Onde = {lugar("tpEvento"), lugar("nSeqEvento"), lugar(tagDaChave), infEvento.Lugar()};
    XML = infEvento.Xml();
    Id = infEvento.Atributo("Id=").Texto();
    tpAmb = campos.Codigo<TdfeTipoAmbiente>("tpAmb");
    verAplic = campos.Texto("verAplic");
    cOrgao = campos.Inteiro("cOrgao");
    cStat = campos.Inteiro("cStat");
    xMotivo = campos.Texto("xMotivo");
    tpEvento = campos.Codigo<TdfeTpEvento>("tpEvento");
    xEvento = campos.Texto("xEvento");
    nSeqEvento = campos.Inteiro("nSeqEvento");
    CNPJDest = campos.Um("CNPJDest", "CPFDest");
    emailDest = campos.Texto("emailDest");
    cOrgaoAutor = campos.Inteiro("cOrgaoAutor");
    dhRegEvento = campos.DataHora("dhRegEvento");
    nProt = campos.Texto("nProt");
}

namespace {

QString NoLugar(const Posicao& onde)
{
    return QString("na linha %1, coluna %2, ").arg(onde.linha).arg(onde.coluna);
}

/// A status by which the authority takes the event, with a warning or none.
bool Vinculado(int cStat)
{
    // 134 counts here though Registrado() leaves it out: a registration with that status must also
    // name its type and sequence to be paired.
    return (cStat >= 134 && cStat <= 136) || cStat == 155;
}

QString DoPedido(const EventoPedido& pedido)
{
    return QString("o do tipo %1 de sequência %2").arg(ParaCodigo(pedido.tipo)).arg(pedido.sequencia);
}

/// What is asked of `chave` and still unanswered, as a refusal says it.
QString PedidosDaChave(std::span<const EventoPedido> pedidos, const std::vector<bool>& respondidos,
                       const QString& chave)
{
    QStringList livres;
    for (size_t i = 0; i < pedidos.size(); ++i) {
        // Reads the flags as they stand when the refusal is raised, so events already paired are
        // left out of the message.
        if (!respondidos[i] && pedidos[i].chave == chave)
            livres << DoPedido(pedidos[i]);
    }
    if (livres.isEmpty())
        return QString("o lote não pede outro evento da chave %1 sem resposta").arg(chave);
    return QString(livres.size() == 1 ? "o evento pedido da chave %1 é %2" : "os eventos pedidos da chave %1 são %2")
        .arg(chave, livres.join(", "));
}

} // namespace

std::vector<std::optional<size_t>> EmparelharRegistros(std::span<const EventoPedido> pedidos,
                                                       std::span<const RegistroComChave> registros,
                                                       const char* tagDaChave)
{
    // Indexed by asked event, each holding an index into `registros`. One that no registration
    // answers stays empty to the end, which isn't an error here.
    std::vector<std::optional<size_t>> pares(pedidos.size());
    std::vector<bool> respondidos(pedidos.size()), usados(registros.size());
    // The first event unanswered of the key whose type and sequence agree with those that the registration names.
    const auto livre = [&](const RegistroComChave& de) -> std::optional<size_t> {
        const RegistroDoEvento& registro = *de.registro;
        for (size_t i = 0; i < pedidos.size(); ++i) {
            // The key must always agree, while a type or sequence that the registration leaves out
            // matches any. Among several candidates the first in the order asked wins.
            if (!respondidos[i] && pedidos[i].chave == de.chave &&
                (!registro.Onde.tipo || pedidos[i].tipo == registro.tpEvento) &&
                (!registro.Onde.sequencia || pedidos[i].sequencia == registro.nSeqEvento))
                return i;
        }
        return std::nullopt;
    };
    const auto parear = [&](size_t r, size_t i) {
        pares[i] = r;
        // Both flags are set together, which keeps the pairing one to one and makes the second
        // pass skip what the first settled.
        respondidos[i] = usados[r] = true;
    };
    const auto recusar = [&](const Posicao& onde, const QString& elemento, const QString& chave) {
        // Always throws, so the checks that call it one after another need no return. NoLugar ends
        // in a comma and a space, hence no space after %1.
        throw EVEVaDFeErro(QString("A resposta do servidor é de outro evento: %1o elemento %2, e %3.")
                               .arg(NoLugar(onde), elemento, PedidosDaChave(pedidos, respondidos, chave)));
    };

    // Those that name both type and sequence first, so that one that names less never takes their event.
    for (const bool ambos : {true, false}) {
        // Say sequences 1 and 2 of one key and type were asked, and the answer holds first a
        // refusal naming neither type nor sequence, then a registration of sequence 1. The first
        // pass gives sequence 1 to its own registration, and the second gives sequence 2 to the
        // refusal. In a single pass the refusal would take sequence 1 and the good registration
        // would be refused.
        for (size_t r = 0; r < registros.size(); ++r) {
            const auto& [registro, chave] = registros[r];
            const RegistroDoEvento::Lugares& onde = registro->Onde;
            // A registration without a key can't be tied to any event, so it is passed over and
            // not refused.
            if (usados[r] || chave.isEmpty() || (ambos && !(onde.tipo && onde.sequencia)))
                continue;
            if (std::ranges::none_of(pedidos, [&](const EventoPedido& pedido) { return pedido.chave == chave; })) {
                throw EVEVaDFeErro(QString("A resposta do servidor é de outro evento: %1o elemento <%2> dá a chave "
                                           "%3, de que o lote não pede evento.")
                                       .arg(NoLugar(onde.chave.value_or(onde.grupo)), tagDaChave, chave));
            }
            // Refused even when a single event of the key is free: taking it would record as
            // registered an event that the answer never identified.
            if (Vinculado(registro->cStat) && !(onde.tipo && onde.sequencia))
                recusar(onde.grupo, "<infEvento> registra um evento sem dizer o seu tipo e a sua sequência", chave);
            if (const std::optional<size_t> pedido = livre(registros[r])) {
                parear(r, *pedido);
                continue;
            }
            // From here on the registration is refused, and these tests only find the reason. They
            // go from the broadest to the narrowest: no event of the key is left, then none of
            // that type, and what remains is the sequence.
            const auto daChave = [&](auto&& condicao) {
                return std::ranges::any_of(std::views::iota(size_t{0}, pedidos.size()), [&](size_t i) {
                    return !respondidos[i] && pedidos[i].chave == chave && condicao(pedidos[i]);
                });
            };
            if (!daChave([](const EventoPedido&) { return true; }))
                recusar(onde.grupo, "<infEvento> é outra resposta de um evento da chave " + chave, chave);
            if (onde.tipo && !daChave([&](const EventoPedido& p) { return p.tipo == registro->tpEvento; }))
                recusar(*onde.tipo, QString("<tpEvento> dá o tipo %1").arg(ParaCodigo(registro->tpEvento)), chave);
            // Reached when the type, if given, fits some free event of the key, so only the
            // sequence can have ruled out the match.
            recusar(onde.sequencia.value_or(onde.grupo),
                    QString("<nSeqEvento> dá a sequência %1").arg(registro->nSeqEvento), chave);
        }
    }
    return pares;
}

QString TipoNaoConstruido(const Trecho& evento)
{
    const QString codigo = CamposDoGrupo(evento).Texto("tpEvento");
    // Empty covers both a known type and an absent one, so LerSeConstruido reads an event without
    // tpEvento in full.
    return codigo.isEmpty() || ProcurarCodigo<TdfeTpEvento>(codigo) ? QString() : codigo;
}

PartesDoEvento PartesDoEventoProcessado(const Trecho& processado, const QByteArray& raiz)
{
    const CamposDoGrupo partes(processado);
    // Only the first letter is raised: "eventoCTe" becomes "retEventoCTe".
    const QByteArray doRegistro = "ret" + raiz.left(1).toUpper() + raiz.mid(1);
    const PartesDoEvento lidas{CamposDoGrupo(partes.Exigido(raiz.constData())).Exigido("infEvento"),
                               CamposDoGrupo(partes.Exigido(doRegistro.constData())).Exigido("infEvento")};
    // The registration is of the event that it stands beside: one that names another document's key than the
    // event's registers nothing of this one. The family's letters end the event's root ("eventoCTe"), but for the
    // NF-e's ("evento").
    const QByteArray letras = raiz == "evento" ? QByteArray("NFe") : raiz.mid(qsizetype(strlen("evento")));
    // "eventoCTe" gives "chCTe", and plain "evento" gives "chNFe".
    const QByteArray tag = "ch" + letras;
    const QString doEvento = CamposDoGrupo(lidas.evento).Texto(tag.constData());
    // An event that names no key has nothing to compare with, so the check is skipped. Otherwise
    // the result is already the start of the error message, and empty means that no other key was
    // found.
    const QString outra =
        doEvento.isEmpty() ? QString() : CamposDoGrupo(lidas.registro).OutraChave(tag.constData(), doEvento);
    if (!outra.isEmpty())
        throw EVEVaDFeErro("O XML não é lido: " + outra + ", que não é a do evento que ele registra.");
    return lidas;
}

bool LoteDeEventos::EscreverLote(const Familia& familia, const std::function<void()>& eventos)
{
    // The callback runs inside envEvento after idLote, so the events it writes become siblings
    // that follow the number.
    return Escrever("envEvento", familia, [&] {
        Gerador.wCampo(tcInt, "HP03", "idLote", 1, 15, Obrigatorio, idLote, "Numero do Lote");
        eventos();
    });
}

void LoteDeEventos::EscreverEvento(QByteArrayView raiz, const Familia& familia, const DadosDoEvento& dados,
                                   const Identificacao& evento, const std::function<void()>& detalhes)
{
    constexpr int kTamanhoDoId = 54;
    const auto campos = [&] {
        Gerador.wAtributo("Id", dados.id);
        // A short Id raises an alert and the writing goes on, so the caller learns of it from the
        // alerts and not from an exception.
        if (dados.id.size() < kTamanhoDoId)
            Gerador.wAlerta({"HP07", "ID", "Identificador"}, evento.alertaDoId);
        Gerador.wCampo(tcInt, "HP08", "cOrgao", 1, 2, Obrigatorio, evento.orgao, "Órgão de recepção");
        EscreverAmbiente("HP09", dados.tpAmb);
        EscreverCNPJOuCPF("HP10", "HP11", dados.CNPJ);
        EscreverChave("HP12", familia, evento.chave);
        // The authority's code, written above as cOrgao, also chooses the offset of the event's
        // time.
        EscreverMomento({"HP13", "dhEvento", "Data do evento"}, dados.dhEvento, evento.orgao);
        Gerador.wCampo(tcInt, "HP14", "tpEvento", 6, 6, Obrigatorio, evento.tipo, "Tipo do evento");
        Gerador.wCampo(tcInt, "HP15", "nSeqEvento", 1, 2, Obrigatorio, dados.nSeqEvento, "Sequência do evento");
        Gerador.wCampo(tcStr, "HP16", "verEvento", 1, 4, Obrigatorio, evento.verEvento, "Versão do evento");
        EscreverGrupo("detEvento", [&] {
            Gerador.wAtributo("versao", Versao);
            Gerador.wCampo(tcStr, "HP19", "descEvento", 5, 60, Obrigatorio, evento.descEvento, "Descrição do evento");
            detalhes();
        });
    };
    // `campos` runs only here, once both outer elements are being written. It sets the Id before
    // any child, since an attribute belongs to the opening tag.
    EscreverRaiz(raiz, familia, [&] { EscreverGrupo("infEvento", campos); });
}

void LoteDeEventos::EscreverCorrecao(const QString& xCorrecao, const QString& xCondUso)
{
    Gerador.wCampo(tcStr, "HP20", "xCorrecao", 15, 1000, Obrigatorio, xCorrecao, "Correção");
    Gerador.wCampo(tcStr, "HP20a", "xCondUso", 1, 5000, Obrigatorio, xCondUso, "Condições de uso");
}

void LoteDeEventos::EscreverMomento(const Rotulo& rotulo, const QDateTime& momento, int codigoUF)
{
    // The offset is worked out first and the moment handed over as finished text, which is why the
    // field is written as a string and not as a date.
    const QString texto = DataHoraComFuso(momento, CodigoParaUF(codigoUF), Gerador.Opcoes.TimeZoneConf);
    Gerador.wCampo(tcStr, rotulo.ID, rotulo.Tag, 1, 50, Obrigatorio, texto, rotulo.Descricao);
}

QByteArray EventoProcessado(const Familia& familia, const QString& versao, QByteArrayView raiz,
                            const Trecho& eventoAssinado, const QByteArray& registro)
{
    // "evento" and "retEvento", "eventoCTe" and "retEventoCTe".
    const QByteArray doEvento = raiz.toByteArray();
    const QByteArray doRegistro = "ret" + doEvento.left(1).toUpper() + doEvento.mid(1);
    // The signed event's root is rebuilt around its untouched interior, signature included. The
    // event comes before its registration.
    const QByteArray partes = ElementoComVersao(doEvento, versao, InteriorDe(eventoAssinado)) +
                              ElementoComVersao(doRegistro, versao, registro);
    // Only the outer element is given the namespace here; the parts inside inherit it.
    return ElementoComVersao("procEvento" + QByteArray(familia.Sigla), versao, partes, familia.NameSpace);
}

} // namespace velvora::dfe
