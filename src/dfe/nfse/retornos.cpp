/*
 * Turns a provider's answer into the fields of a result object: a batch receipt or status, a
 * cancellation, a substitution, a session identifier or a list of notes. Each public `LerXml`
 * hands a reader chosen by the provider's family to `LerLimpo`, which puts the document through
 * the gate first and turns exceptions into `false`. Most readers then ask `GrupoDaResposta` for
 * their group, accepted at the root or inside wrappers alone, copy its fields, and append messages
 * with the shared collectors. `TRetornoNFSe` works in three ordered steps (notes, messages, the
 * family's own section), because the last one looks at what the earlier ones left.
 */
#include "dfe/nfse/retornos.h"

#include "dfe/erro.h"
#include "dfe/nfse/codigos.h"
#include "dfe/nfse/leitor.h"
#include "dfe/nfse/leitores/leitura.h"
#include "dfe/nfse/respostas.h"

#include <QRegularExpression>

#include <algorithm>
#include <initializer_list>

namespace velvora::nfse {

// Appends to `mensagens` and clears nothing, so a reader can call it several times with different
// shapes, and compare sizes before and after to learn whether a shape was found. An item with none
// of the expected fields still gives an entry, with empty texts.
void ColetarMensagens(const dfe::Trecho& grupo, const FormaDeMensagem& forma, std::vector<TMsgRetorno>& mensagens)
{
    // An empty tag in the shape says that the family has no such field. It gives an empty text
    // without a search, as with the correction in the ISSDSF shape that `LerMensagens` builds.
    const auto campo = [](const dfe::Trecho& item, std::string_view tag) {
        return tag.empty() ? QString() : item.Campo(tag).Texto();
    };
    for (const dfe::Trecho& item : grupo.Grupos(forma.item)) {
        // The reference points into the vector, so nothing else may be appended to `mensagens`
        // until this item is filled.
        TMsgRetorno& msg = mensagens.emplace_back();
        msg.Codigo = campo(item, forma.codigo);
        msg.Mensagem = campo(item, forma.mensagem);
        // The second tag is tried just when the first gave no text, so a family that writes the
        // message under either name needs one shape.
        if (msg.Mensagem.isEmpty())
            msg.Mensagem = campo(item, forma.outraMensagem);
        msg.Correcao = campo(item, forma.correcao);
        // The key says which RPS or note the message speaks of. The ABRASF key goes to
        // `IdentificacaoRps`, while the DSF and SP keys go to `ChaveNFeRPS`; code that reads the
        // messages has to look in the field of its family.
        switch (forma.chave) {
        case FormaDeMensagem::Nenhuma: break;
        case FormaDeMensagem::RpsABRASF:
            msg.IdentificacaoRps.Numero = item.Campo("Numero").Texto();
            msg.IdentificacaoRps.Serie = item.Campo("Serie").Texto();
            msg.IdentificacaoRps.Tipo = item.Campo("Tipo").Codigo<TnfseTipoRPS>();
            break;
        case FormaDeMensagem::RpsDSF:
            // The key is optional: a message about the whole batch has no `ChaveRPS`, and its key
            // fields stay as they were created.
            if (const dfe::Trecho rps = item.Grupo("ChaveRPS")) {
                msg.ChaveNFeRPS.InscricaoPrestador = rps.Campo("InscricaoPrestador").Texto();
                msg.ChaveNFeRPS.SerieRPS = rps.Campo("SerieRPS").Texto();
                msg.ChaveNFeRPS.NumeroRPS = rps.Campo("NumeroRPS").Texto();
            }
            break;
        case FormaDeMensagem::ChavesSP:
            if (const dfe::Trecho nota = item.Grupo("ChaveNFe")) {
                msg.ChaveNFeRPS.InscricaoPrestador = nota.Campo("InscricaoPrestador").Texto();
                msg.ChaveNFeRPS.Numero = nota.Campo("Numero").Texto();
                msg.ChaveNFeRPS.CodigoVerificacao = nota.Campo("CodigoVerificacao").Texto();
            }
            // A message can carry both keys. The RPS is read second, so its `InscricaoPrestador`
            // is the one that stays, beside the note's number and verification code.
            if (const dfe::Trecho rps = item.Grupo("ChaveRPS")) {
                msg.ChaveNFeRPS.InscricaoPrestador = rps.Campo("InscricaoPrestador").Texto();
                msg.ChaveNFeRPS.SerieRPS = rps.Campo("SerieRPS").Texto();
                msg.ChaveNFeRPS.NumeroRPS = rps.Campo("NumeroRPS").Texto();
            }
            break;
        }
    }
}

// EL sends each message as one line with fixed columns: four characters of code, three of
// separator, then the text. "E010 - Lote vazio" gives the code "E010" (`left(4)`) and the message
// "Lote vazio" (`mid(7)`).
void ColetarMensagensEL(const dfe::Trecho& grupo, std::vector<TMsgRetorno>& mensagens)
{
    for (const dfe::Trecho& mensagem : grupo.Grupos("mensagens")) {
        const QString linha = mensagem.Interior().Texto();
        const QString texto = linha.mid(7);
        // A line of seven characters or fewer, or with blanks alone after them, has no message. It
        // ends the reading of the list, so the items after it are not looked at.
        if (texto.trimmed().isEmpty())
            break;
        TMsgRetorno& msg = mensagens.emplace_back();
        msg.Codigo = linha.left(4);
        msg.Mensagem = texto;
    }
}

namespace {

/// Equiplano's errors, then its alerts.
void MensagensEquiplano(const dfe::Trecho& tudo, std::vector<TMsgRetorno>& mensagens)
{
    // Both lists are sought inside `mensagemRetorno`. Without that group nothing is appended,
    // which lets `TRetornoNFSe::LerMensagens` call this without asking for the family first.
    if (const dfe::Trecho retorno = tudo.Grupo("mensagemRetorno")) {
        if (const dfe::Trecho erros = retorno.Grupo("listaErros"))
            ColetarMensagens(erros, kErroEquiplano, mensagens);
        if (const dfe::Trecho alertas = retorno.Grupo("listaAlertas"))
            ColetarMensagens(alertas, kAlertaEquiplano, mensagens);
    }
}

/// The note and the RPS of one of SP's keys.
TChaveNFeRPS ChaveSP(const dfe::Trecho& grupo)
{
    TChaveNFeRPS chave;
    if (const dfe::Trecho nota = grupo.Grupo("ChaveNFe")) {
        chave.InscricaoPrestador = nota.Campo("InscricaoPrestador").Texto();
        chave.Numero = nota.Campo("NumeroNFe").Texto();
        chave.CodigoVerificacao = nota.Campo("CodigoVerificacao").Texto();
    }
    // Either key may be missing, and its fields then stay empty. With both present, the
    // `InscricaoPrestador` of the RPS replaces the one of the note.
    if (const dfe::Trecho rps = grupo.Grupo("ChaveRPS")) {
        chave.InscricaoPrestador = rps.Campo("InscricaoPrestador").Texto();
        chave.SerieRPS = rps.Campo("SerieRPS").Texto();
        chave.NumeroRPS = rps.Campo("NumeroRPS").Texto();
    }
    return chave;
}

} // namespace

// Shared by SP's receipt, status and cancellation readers, so a field added here reaches all three
// results.
TInformacoesLote LerInformacoesLoteSP(const dfe::Trecho& informacoes)
{
    TInformacoesLote lote;
    lote.NumeroLote = informacoes.Campo("NumeroLote").Texto();
    lote.InscricaoPrestador = informacoes.Campo("InscricaoPrestador").Texto();
    // The sender is a company or a person: the CNPJ is taken first, and the CPF when there is
    // none. Both end in the same field.
    lote.CPFCNPJRemetente = informacoes.Campo("CNPJ").Texto();
    if (lote.CPFCNPJRemetente.isEmpty())
        lote.CPFCNPJRemetente = informacoes.Campo("CPF").Texto();
    // The moment is converted only where the element has content, so an answer without it leaves
    // `DataEnvioLote` as it was created.
    if (const dfe::Conteudo envio = informacoes.Campo("DataEnvioLote"); !envio.Vazio())
        lote.DataEnvioLote = envio.DataHora();
    lote.QtdNotasProcessadas = informacoes.Campo("QtdeNotasProcessadas").Inteiro();
    lote.TempoProcessamento = informacoes.Campo("TempoProcessamento").Inteiro();
    lote.ValorTotalServico = informacoes.Campo("ValorTotalServicos").Moeda();
    return lote;
}

namespace {

/// Infisc's code: the digits before the first blank of a text that speaks of an error.
QString CodigoInfisc(const QString& motivo)
{
    // Built once and kept, since the function runs for every refused note of an answer.
    static const QRegularExpression naoDigitos("[^0-9]");
    // In "305-Error: chave invalida" the first blank follows the colon; the part up to it is
    // "305-Error: ", and dropping what is no digit leaves "305". Without a blank, or without
    // "Error" in that exact case, the code is empty and the caller still keeps the whole text as
    // the message.
    const qsizetype branco = motivo.indexOf(' ');
    return motivo.contains("Error") && branco >= 0 ? motivo.left(branco + 1).remove(naoDigitos) : QString();
}

/// The field `tag` below `onde`, where the answer has it once: a second copy refuses the answer, at its place.
dfe::Conteudo CampoUnico(const dfe::Trecho& onde, std::string_view tag)
{
    // For fields that identify the result, such as the protocol, taking the first of two values
    // could tie the batch to the wrong one. The error names the place of the second copy
    // (`copias[1]`). An absent field is no error here: it goes on to `Campo` like any other.
    if (const std::vector<dfe::Trecho> copias = onde.Grupos(tag); copias.size() > 1) {
        const dfe::Posicao lugar = copias[1].Lugar();
        const std::string_view nome = copias[1].Nome();
        throw dfe::EVEVaDFeErro(QString("na linha %1, coluna %2, o elemento <%3> aparece outra vez, e a resposta o "
                                        "tem uma só vez.")
                                    .arg(lugar.linha)
                                    .arg(lugar.coluna)
                                    .arg(QString::fromUtf8(nome.data(), qsizetype(nome.size()))));
    }
    return onde.Campo(tag);
}

// The family, not the provider, picks the reader. In the receipt, status, cancellation and
// substitution switches, a family with no case of its own falls to `default` and is read as
// ABRASF.
RespostasNFSe Familia(TnfseProvedor provedor)
{
    return Perfil(provedor).Transacoes.Respostas;
}

/// Puts the reader's answer through the gate, indexed to be read by its structure, unless it came so from the
/// service (RespostaDoServicoNFSe), and runs the family's reading, which lets no error out.
template <class Ler>
bool LerLimpo(dfe::TLeitor& leitor, TnfseProvedor provedor, const QByteArrayList& nameSpaces, QString& recusa, Ler ler)
{
    // Every reader runs inside this `try`, so readers and their helpers may throw to refuse an
    // answer. What a reader had already stored before the throw stays in the result object; the
    // returned `false` is what tells the caller not to take it as a complete reading.
    try {
        // A structured document has already been through the gate, so the reader is just set back
        // to its start. Otherwise the raw bytes go through `RespostaNFSe`, which throws for a
        // malformed text or a namespace that the provider's answers do not use; that too ends as a
        // refusal.
        if (leitor.Documento().Estruturado())
            leitor.Reiniciar();
        else
            leitor.DefinirDocumento(RespostaNFSe(leitor.Arquivo(), provedor, nameSpaces));
        return ler();
    } catch (const dfe::EVEVaDFeErro& erro) {
        // The text of this kind of error says what was refused and where, so it is handed on in
        // `recusa`. Any other exception gives `false` with no text.
        recusa = erro.Mensagem();
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

/// The local name of an element, whatever prefix the cleaning left on it.
QStringView NomeLocal(QStringView nome)
{
    // Without a colon `lastIndexOf` gives -1, and the slice starts at 0: "Body" stays whole, while
    // "soap:Body" (colon at 4) is cut from 5 to "Body". The result is a view into the argument and
    // lives no longer than its text.
    return nome.sliced(nome.lastIndexOf(u':') + 1);
}

/// An element that only carries the answer document: the SOAP envelope and body, a service's result wrapper, or a
/// provider's answer root ("...Resposta").
bool Envoltorio(QStringView nome)
{
    // The comparison minds the case. `Fault` and `Header` are not in the list, so a group that
    // stands inside one of them is not taken for the answer.
    for (const char16_t* envoltorio : {u"Envelope", u"Body", u"return", u"outputXML", u"RetornoXML"})
        if (nome == envoltorio)
            return true;
    // The suffixes cover the wrappers that services name after their operation. They also make an
    // answer such as `ConsultarLoteRpsResposta` count as a wrapper of what it holds, so code that
    // must tell one answer from another has to test for that before it calls this function.
    for (const char16_t* sufixo : {u"Response", u"Result", u"Resposta"})
        if (nome.endsWith(sufixo))
            return true;
    return false;
}

/// Whether a group of the answer stands where an answer's group stands: at the root, or inside wrappers only. A known
/// group inside an unknown root is some other document, which merely holds one.
bool NoLugarDeResposta(const dfe::Trecho& grupo)
{
    // Climbs from the group's parent to the root, and one name that is no wrapper is enough to
    // refuse. `Envelope > Body > CancelarNfseResponse > CancelarNfseResposta` passes; the same
    // group below an `Arquivo` does not. A group that is the root itself has no parent and passes.
    for (dfe::Trecho pai = grupo.Pai(); pai; pai = pai.Pai())
        if (!Envoltorio(NomeLocal(QString::fromUtf8(pai.Nome().data(), qsizetype(pai.Nome().size())))))
            return false;
    return true;
}

/// The first of `nomes` that the answer holds, where it stands where an answer's group stands; none when the first
/// found stands inside an unknown root.
dfe::Trecho GrupoDaResposta(const dfe::TLeitor& leitor, std::initializer_list<std::string_view> nomes)
{
    // The order of `nomes` counts: the first name found decides, and when that group stands in a
    // wrong place the later names are not tried. Callers therefore list the name they prefer
    // first.
    const dfe::Trecho tudo = leitor.Tudo();
    // The roots are told apart by the case of their names too: each family's is listed as it writes it.
    for (const std::string_view nome : nomes)
        if (const dfe::Trecho grupo = tudo.Grupo(nome); grupo && grupo.Nome() == nome)
            return NoLugarDeResposta(grupo) ? grupo : dfe::Trecho();
    return {};
}

/// The answer's root is an element that only carries the answer, or the answer has no root: some providers put their
/// elements side by side in the SOAP result.
bool RaizEnvolve(const dfe::Trecho& tudo)
{
    // The size is tested first, so `raizes[0]` is read just when there is exactly one root. An
    // answer with no element at all counts as wrapped too, and its fields then simply come out
    // empty.
    const std::vector<dfe::Trecho> raizes = tudo.Elementos();
    return raizes.size() != 1 ||
           Envoltorio(NomeLocal(QString::fromUtf8(raizes[0].Nome().data(), qsizetype(raizes[0].Nome().size()))));
}

/// Refuses an answer whose root, inside the wrappers alone, is the answer of another service than `esperadas` name
/// (a consult's `ConsultarLoteRpsResposta` where the receipt of a batch was asked for): its values are not the ones
/// asked for.
void RecusarOutraResposta(const dfe::Trecho& tudo, std::initializer_list<QStringView> esperadas)
{
    // Goes down by the first child of each level, as wrappers hold one document. The order of the
    // tests matters: an expected name ends the search, then any other "...Resposta" is refused,
    // and only then is the name tried as a wrapper. Since `Envoltorio` accepts "...Resposta" as
    // well, asking it first would walk past the wrong answer.
    for (dfe::Trecho raiz = tudo.PrimeiroFilho(); raiz; raiz = raiz.PrimeiroFilho()) {
        const QString escrito = QString::fromUtf8(raiz.Nome().data(), qsizetype(raiz.Nome().size()));
        const QString nome = NomeLocal(escrito).toString();
        if (std::ranges::find(esperadas, QStringView(nome)) != esperadas.end())
            return;
        // With `Envelope > Body > ConsultarLoteRpsResposta` and a receipt expected, the third
        // level ends here and refuses. The message names the first of `esperadas`, so the list
        // must have at least one name.
        if (nome.endsWith(u"Resposta")) {
            const dfe::Posicao onde = raiz.Lugar();
            throw dfe::EVEVaDFeErro(
                QString("na linha %1, coluna %2, a resposta é <%3>, e não <%4>, a do serviço pedido.")
                    .arg(onde.linha)
                    .arg(onde.coluna)
                    .arg(nome, esperadas.begin()->toString()));
        }
        // Something that is neither an answer nor a wrapper ends the search without an error; the
        // caller then decides by `RaizEnvolve` whether its values count.
        if (!Envoltorio(nome))
            return;
    }
}

/// The name as Governa's answer writes it: with the "tc" of its groups or the "ts" of its fields before it (`nome`),
/// or, where the answer has no element of that name, without them.
std::string_view NomeGoverna(const dfe::Trecho& onde, std::string_view nome)
{
    // Callers pass the name with its two-letter start: "tcInfRetRps" is tried first, then
    // "InfRetRps". When the answer has neither, the name comes back as given and the search that
    // follows finds nothing. `substr(2)` throws for a name shorter than two characters.
    const std::string_view semPrefixo = nome.substr(2);
    return !onde.Grupo(nome) && onde.Grupo(semPrefixo) ? semPrefixo : nome;
}

// One spelling is chosen for all the groups below `onde`; groups in the other spelling are not
// gathered beside them.
std::vector<dfe::Trecho> GruposGoverna(const dfe::Trecho& onde, std::string_view nome)
{
    return onde.Grupos(NomeGoverna(onde, nome));
}

/// A field of Governa's, which its group has once.
dfe::Conteudo CampoGoverna(const dfe::Trecho& onde, std::string_view nome)
{
    return CampoUnico(onde, NomeGoverna(onde, nome));
}

} // namespace

// A family without substitution ends in `false` with no text in `Recusa`, unless the gate itself
// refused the document first.
bool TretSubsNFSe::LerXml()
{
    return LerLimpo(Leitor, Provedor, NameSpaces, Recusa, [this] {
        switch (Familia(Provedor)) {
        // The families that have no substitution.
        case RespostasNFSe::ISSDSF:
        case RespostasNFSe::Equiplano:
        case RespostasNFSe::EL:
        case RespostasNFSe::Infisc:
        case RespostasNFSe::NFSeBrasil: return false;
        default: return LerXml_ABRASF();
        }
    });
}

// The result is `true` even when no answer group was found. `Respondida` is what says whether the
// service answered the substitution, so callers need both.
bool TretSubsNFSe::LerXml_ABRASF()
{
    const dfe::Trecho tudo = Leitor.Tudo();
    const dfe::Trecho resposta = GrupoDaResposta(Leitor, {"SubstituirNfseResposta"});
    Respondida = bool(resposta);
    if (resposta) {
        if (const dfe::Trecho lista = resposta.Grupo("ListaMensagemRetorno"))
            ColetarMensagens(lista, kMensagemRetorno, MsgRetorno);
    }
    // A list of messages outside the substitution's answer, as some providers send with a refusal.
    const dfe::Trecho lista = tudo.Grupo("ListaMensagemRetorno");
    // This list gives one message, made of its first code, text and correction. The test keeps a
    // list inside the answer, already read above, from being added a second time.
    if (lista && !(resposta && resposta.Grupo("ListaMensagemRetorno")))
        MsgRetorno.push_back(
            {lista.Campo("Codigo").Texto(), lista.Campo("Mensagem").Texto(), lista.Campo("Correcao").Texto()});
    // A SOAP fault stands outside the answer's group, so it is sought in the whole document.
    ColetarMensagens(tudo, kFalhaSoap, MsgRetorno);
    return true;
}

// For a family other than EL the `&&` stops before the reader, and the result is `false` with the
// session's fields untouched.
bool TretAbrirSessao::LerXml()
{
    return LerLimpo(Leitor, Provedor, NameSpaces, Recusa,
                    [this] { return Familia(Provedor) == RespostasNFSe::EL && LerXML_proEL(); });
}

bool TretAbrirSessao::LerXML_proEL()
{
    const dfe::Trecho tudo = Leitor.Tudo();
    // The identifier is the `return` of the session's own answer, inside whatever wrappers the service put round it.
    const dfe::Trecho resposta = tudo.Elemento("autenticarContribuinteResponse");
    // Looking inside the session's own response first keeps a `return` of some other element from
    // being taken for the identifier. When that response is missing, the whole document is
    // searched.
    const dfe::Conteudo retorno = (resposta ? resposta : tudo).Campo("return");
    // Three cases follow. A `return` with content gives its text. A text with no "<" is the
    // identifier itself, without the blanks round it. Markup with an absent or empty `return`
    // gives an empty identifier, so a fault's markup does not end up as the session's hash.
    const QString texto = QString::fromUtf8(Leitor.Arquivo()).trimmed();
    // An answer already cut down to the text of its "return" is the identifier itself.
    InfAbrirSessao.HashIdent = !retorno.Vazio() || texto.contains('<') ? retorno.Texto() : texto;

    ColetarMensagensEL(tudo, InfAbrirSessao.MsgRetorno);
    return true;
}

// `Reconhecida` is set before the document is read. For the families listed it stays `true` even
// if the reading fails; for the others it stays `false` until their reader finds its group, so a
// refused document leaves it `false`.
bool TretSitLote::LerXml()
{
    const RespostasNFSe familia = Familia(Provedor);
    // The families whose answer has no group of their own; the other readers say whether they found theirs.
    Reconhecida = familia == RespostasNFSe::ISSDSF || familia == RespostasNFSe::NFSeBrasil ||
                  familia == RespostasNFSe::Equiplano || familia == RespostasNFSe::EL ||
                  familia == RespostasNFSe::Infisc;
    return LerLimpo(Leitor, Provedor, NameSpaces, Recusa, [this, familia] {
        switch (familia) {
        case RespostasNFSe::ISSDSF:
        // These two families have no status reader, so the result is `false` although
        // `Reconhecida` is `true`.
        case RespostasNFSe::NFSeBrasil: return false;
        case RespostasNFSe::Equiplano: return LerXML_proEquiplano();
        case RespostasNFSe::EL: return LerXML_proEL();
        case RespostasNFSe::Infisc: return LerXML_proInfisc();
        case RespostasNFSe::CONAM: return LerXml_proCONAM();
        case RespostasNFSe::SP: return LerXml_proSP();
        default: return LerXml_ABRASF();
        }
    });
}

bool TretSitLote::LerXml_ABRASF()
{
    const dfe::Trecho tudo = Leitor.Tudo();
    // The list holds the spellings in use besides the regular one, and the batch consult, whose
    // answer can stand in for the status.
    const dfe::Trecho resposta =
        GrupoDaResposta(Leitor, {"ConsultarSituacaoLoteRpsResposta", "Consultarsituacaoloterpsresposta",
                                 "ConsultarLoteRpsResposta", "ConsultarSituacaoLoteRpsResult"});
    Reconhecida = bool(resposta);
    if (resposta) {
        InfSit.NumeroLote = resposta.Campo("NumeroLote").Texto();
        InfSit.Situacao = resposta.Campo("Situacao").Texto();
        if (const dfe::Trecho lista = resposta.Grupo("ListaMensagemRetorno")) {
            // The vector may hold messages from before this call. Remembering its size limits the
            // loop below to the ones this list adds.
            const size_t primeira = InfSit.MsgRetorno.size();
            ColetarMensagens(lista, kMensagemRetorno, InfSit.MsgRetorno);
            // The last message with a code decides: E92 is a batch not yet processed, any other an error.
            for (size_t i = primeira; i < InfSit.MsgRetorno.size(); ++i) {
                // The loop overwrites `Situacao` as read from the answer. Codes "E10", "E92" end
                // in "2", while "E92", "E10" end in "Erro"; a message without a code changes
                // nothing.
                const QString codigo = InfSit.MsgRetorno[i].Codigo.trimmed();
                if (!codigo.isEmpty())
                    InfSit.Situacao = codigo == "E92" ? "2" : "Erro";
            }
        }
    }
    // Growth of the list is the sign that a SOAP fault was found. It comes last so that a fault
    // overrides whatever status the answer gave, and it works also when no answer group was
    // recognised.
    const size_t antes = InfSit.MsgRetorno.size();
    ColetarMensagens(tudo, kFalhaSoap, InfSit.MsgRetorno);
    if (InfSit.MsgRetorno.size() > antes)
        InfSit.Situacao = "Erro";
    return true;
}

bool TretSitLote::LerXML_proEquiplano()
{
    const dfe::Trecho tudo = Leitor.Tudo();
    // The status answer calls the batch `nrLoteRps`, where the receipt read by `TretEnvLote` calls
    // it `nrLote`. `stLote` is kept as the provider wrote it.
    InfSit.NumeroLote = tudo.Campo("nrLoteRps").Texto();
    InfSit.Situacao = tudo.Campo("stLote").Texto();
    MensagensEquiplano(tudo, InfSit.MsgRetorno);
    return true;
}

bool TretSitLote::LerXML_proEL()
{
    const dfe::Trecho tudo = Leitor.Tudo();
    InfSit.NumeroLote = tudo.Campo("numeroLote").Texto();
    InfSit.Situacao = tudo.Campo("situacaoLoteRps").Texto();
    ColetarMensagensEL(tudo, InfSit.MsgRetorno);
    return true;
}

bool TretSitLote::LerXML_proInfisc()
{
    const dfe::Trecho tudo = Leitor.Tudo();
    InfSit.NumeroLote = tudo.Campo("cLote").Texto();
    // Infisc answers note by note, but the result has one status: each note overwrites it, and the
    // last one stays. The messages are gathered from every note whose `sit` is "200".
    for (const dfe::Trecho& nota : tudo.Grupos("NFSe")) {
        const QString chave = nota.Campo("chvAcessoNFSe").Texto();
        const QString sit = nota.Campo("sit").Texto();
        // Brings Infisc's codes to the one-digit scale that the result uses: "100" becomes "4",
        // "217" becomes "1", "200" becomes "3". Any other value passes through as it came.
        InfSit.Situacao = sit == "100" ? "4" : sit == "217" ? "1" : sit == "200" ? "3" : sit;
        if (sit != "200")
            continue;
        for (const dfe::Trecho& motivo : nota.Grupo("motivos").Grupos("mot")) {
            // Each reason carries the access key and status of its note, since the batch's single
            // status cannot say which note was refused.
            TMsgRetorno& msg = InfSit.MsgRetorno.emplace_back();
            msg.Mensagem = motivo.Interior().Texto();
            msg.Codigo = CodigoInfisc(msg.Mensagem);
            msg.chvAcessoNFSe = chave;
            msg.sit = sit;
        }
    }
    return true;
}

bool TretSitLote::LerXml_proCONAM()
{
    const dfe::Trecho resposta = GrupoDaResposta(Leitor, {"Sdt_consultaprotocoloout", "Sdt_consultanotasprotocoloout"});
    // A missing group is reported by `Reconhecida` alone: this reader returns `true` then, where
    // SP's returns `false`.
    Reconhecida = bool(resposta);
    if (!resposta)
        return true;
    InfSit.NumeroLote = resposta.Campo("Protocolo").Texto();
    InfSit.Situacao = resposta.Campo("PrtXSts").Texto();
    InfSit.Sucesso = resposta.Campo("Id").Texto();
    // The messages are left out when the status is "5"; for any other status, an empty one
    // included, they are collected.
    if (InfSit.Situacao != "5")
        if (const dfe::Trecho mensagens = resposta.Grupo("Messages"))
            ColetarMensagens(mensagens, kMensagemCONAM, InfSit.MsgRetorno);
    return true;
}

bool TretSitLote::LerXml_proSP()
{
    const dfe::Trecho retorno = GrupoDaResposta(Leitor, {"RetornoInformacoesLote"});
    Reconhecida = bool(retorno);
    if (!retorno)
        return false;
    if (const dfe::Trecho cabecalho = retorno.Grupo("Cabecalho")) {
        InfSit.Sucesso = cabecalho.Campo("Sucesso").Texto();
        // SP's header has no status, so one is derived from `Sucesso`: the exact text "false"
        // gives "2", and anything else gives "4". Without a `Cabecalho` the status is not touched.
        InfSit.Situacao = InfSit.Sucesso == "false" ? "2" : "4";
        if (const dfe::Trecho informacoes = cabecalho.Grupo("InformacoesLote"))
            InfSit.InformacoesLote = LerInformacoesLoteSP(informacoes);
    }
    ColetarMensagens(retorno, kAlertaSP, InfSit.MsgRetorno);
    ColetarMensagens(retorno, kErroSP, InfSit.MsgRetorno);
    return true;
}

namespace {

bool SemCaixa(const QString& texto, QStringView valor)
{
    return texto.compare(valor, Qt::CaseInsensitive) == 0;
}

// The local clock of this machine, used where a family's answer has no time of its own.
QDateTime Agora()
{
    return QDateTime::currentDateTime();
}

/// A moment, not set for an absent or empty element.
QDateTime Momento(const dfe::Conteudo& conteudo)
{
    // An unset `QDateTime` is not valid, and callers rely on that: they test `isValid()` to decide
    // whether to try a second field.
    return conteudo.Vazio() ? QDateTime() : conteudo.DataHora();
}

} // namespace

// No flag is set here to say whether the answer was recognised. The ISSDSF, EGoverneISS, Infisc
// and SP readers return `false` when their group is missing; the ABRASF, Equiplano, CONAM and
// Governa ones return `true`, and the empty fields are the sign.
bool TretCancNFSe::LerXml()
{
    return LerLimpo(Leitor, Provedor, NameSpaces, Recusa, [this] {
        switch (Familia(Provedor)) {
        case RespostasNFSe::ISSDSF: return LerXml_proISSDSF();
        case RespostasNFSe::Equiplano: return LerXML_proEquiplano();
        case RespostasNFSe::EL:
        case RespostasNFSe::NFSeBrasil: return false;
        case RespostasNFSe::EGoverneISS: return LerXML_proEGoverneISS();
        case RespostasNFSe::Infisc: return LerXml_proInfisc();
        case RespostasNFSe::CONAM: return LerXml_proCONAM();
        case RespostasNFSe::Governa: return LerXml_proGoverna();
        case RespostasNFSe::SP: return LerXml_proSP();
        default: return LerXml_ABRASF();
        }
    });
}

// Reached from `LerXml_ABRASF` for providers marked `CancelamentoPorSucesso`. That caller ignores
// the result, so a missing group leaves the fields untouched and the SOAP faults are still
// collected after it.
bool TretCancNFSe::LerXml_GINFES(const dfe::Trecho& tudo)
{
    const dfe::Trecho resposta = GrupoDaResposta(Leitor, {"CancelarNfseResposta"});
    if (!resposta)
        return false;
    const dfe::Conteudo sucesso = resposta.Campo("Sucesso");
    // "True" and "TRUE" count as well, but `Sucesso` keeps the text as written. The moment is
    // stored for a success alone; otherwise it is unset, so that an earlier one cannot pass for a
    // confirmation.
    if (sucesso.Texto().toLower() == "true") {
        InfCanc.DataHora = Momento(resposta.Campo("DataHora"));
        InfCanc.Sucesso = sucesso.Texto();
        InfCanc.MsgCanc = resposta.Campo("Mensagem").Texto();
    } else {
        InfCanc.DataHora = {};
    }
    // This answer gives neither the request's identifier nor its code, so the values of an earlier
    // reading are cleared.
    InfCanc.Pedido.InfID.ID.clear();
    InfCanc.Pedido.CodigoCancelamento.clear();
    // The provider sends its confirmation in a `MensagemRetorno` too. A text such as "Nota
    // Cancelada com Sucesso" is therefore not recorded as a message, as callers would see it
    // beside real errors; the comparison ignores case.
    if (const dfe::Trecho mensagem = tudo.Grupo("MensagemRetorno");
        mensagem && !mensagem.Campo("Mensagem").Texto().toLower().contains("cancelada com sucesso")) {
        TMsgRetorno& msg = InfCanc.MsgRetorno.emplace_back();
        msg.Codigo = mensagem.Campo("Codigo").Texto();
        msg.Mensagem = mensagem.Campo("Mensagem").Texto();
        msg.Correcao = mensagem.Campo("Correcao").Texto();
    }
    return true;
}

bool TretCancNFSe::LerXml_ABRASF()
{
    const dfe::Trecho tudo = Leitor.Tudo();
    const TransacoesNFSe& regras = Perfil(Provedor).Transacoes;
    if (regras.CancelamentoPorSucesso) {
        LerXml_GINFES(tudo);
    } else {
        const dfe::Trecho resposta = GrupoDaResposta(
            Leitor, {"CancelarNfseResposta", "Cancelarnfseresposta", "CancelarNfseReposta", "CancelarNfseResult"});
        if (resposta) {
            // The layouts name the moment in two ways. `DataHoraCancelamento` is read when
            // `DataHora` is absent, empty or not a valid moment.
            InfCanc.DataHora = Momento(resposta.Campo("DataHora"));
            if (!InfCanc.DataHora.isValid())
                InfCanc.DataHora = Momento(resposta.Campo("DataHoraCancelamento"));
            InfCanc.Confirmacao = resposta.Atributo("Id=", "Confirmacao").Texto();
            InfCanc.Sucesso = resposta.Campo("Sucesso").Texto();
            TPedidoCancelamento& pedido = InfCanc.Pedido;
            pedido.InfID.ID = resposta.Atributo("Id=", "InfPedidoCancelamento").Texto();
            // XML names mind the case, and some answers write the attribute as `id`; it is tried
            // when `Id` gave nothing.
            if (pedido.InfID.ID.isEmpty())
                pedido.InfID.ID = resposta.Atributo("id=", "InfPedidoCancelamento").Texto();
            pedido.CodigoCancelamento = resposta.Campo("CodigoCancelamento").Texto();
            // For these providers the cancellation code is what tells success, so it replaces the
            // `Sucesso` read above. It has to come after both fields are read.
            if (regras.SucessoNoCodigo)
                InfCanc.Sucesso = pedido.CodigoCancelamento;
            if (const dfe::Trecho nfse = resposta.Grupo("IdentificacaoNfse")) {
                pedido.IdentificacaoNfse = {nfse.Campo("Numero").Texto(), nfse.Campo("Cnpj").Texto(),
                                            nfse.Campo("InscricaoMunicipal").Texto(),
                                            nfse.Campo("CodigoMunicipio").Texto()};
            }
            // The signature is sought in the whole document, not just in the answer's group,
            // because it may stand beside the group.
            pedido.signature.URI = tudo.Atributo("URI=", "Reference").Texto();
            pedido.signature.DigestValue = tudo.Campo("DigestValue").Texto();
            pedido.signature.SignatureValue = tudo.Campo("SignatureValue").Texto();
            pedido.signature.X509Certificate = tudo.Campo("X509Certificate").Texto();
            // The list inside the answer is read message by message. One found elsewhere is read
            // with the list itself as the item, so each such list gives a single message.
            const dfe::Trecho lista = resposta.Grupo("ListaMensagemRetorno");
            if (lista)
                ColetarMensagens(lista, kMensagemRetorno, InfCanc.MsgRetorno);
            else if (tudo.Grupo("ListaMensagemRetorno"))
                ColetarMensagens(tudo, {"ListaMensagemRetorno", "Codigo", "Mensagem", "Correcao"}, InfCanc.MsgRetorno);
        }
    }
    ColetarMensagens(tudo, kFalhaSoap, InfCanc.MsgRetorno);
    return true;
}

// `Sucesso` and the cancelled notes must be read before the last test, which needs both: a "true"
// with an empty list of notes leaves `DataHora` unset.
bool TretCancNFSe::LerXml_proISSDSF()
{
    const dfe::Trecho retorno = GrupoDaResposta(Leitor, {"RetornoCancelamentoNFSe"});
    if (!retorno)
        return false;
    if (const dfe::Trecho cabecalho = retorno.Grupo("Cabecalho"))
        InfCanc.Sucesso = cabecalho.Campo("Sucesso").Texto();
    if (retorno.Grupo("NotasCanceladas"))
        for (const dfe::Trecho& nota : retorno.Grupos("Nota"))
            InfCanc.NotasCanceladas.push_back({nota.Campo("NumeroNota").Texto(),
                                               nota.Campo("CodigoVerificacao").Texto(),
                                               nota.Campo("InscricaoMunicipalPrestador").Texto()});
    if (const dfe::Trecho alertas = retorno.Grupo("Alertas"))
        ColetarMensagens(alertas, kAlertaDSF, InfCanc.MsgRetorno);
    if (const dfe::Trecho erros = retorno.Grupo("Erros"))
        ColetarMensagens(erros, kErroDSF, InfCanc.MsgRetorno);
    // ISSDSF gives no time of its own: a success that lists a cancelled note is the confirmation.
    if (SemCaixa(InfCanc.Sucesso, u"true") && !InfCanc.NotasCanceladas.empty())
        InfCanc.DataHora = Agora();
    return true;
}

bool TretCancNFSe::LerXML_proEquiplano()
{
    const dfe::Trecho tudo = Leitor.Tudo();
    InfCanc.DataHora = Momento(tudo.Campo("dtCancelamento"));
    InfCanc.Sucesso = tudo.Campo("Sucesso").Texto();
    MensagensEquiplano(tudo, InfCanc.MsgRetorno);
    return true;
}

bool TretCancNFSe::LerXML_proEGoverneISS()
{
    const dfe::Trecho resposta = GrupoDaResposta(Leitor, {"CancelarResponse"});
    if (!resposta)
        return false;
    // `Erro` works the other way round from `Sucesso`: the exact text "false" is the success,
    // stored as "true" to match the other families. An absent or different value is taken as a
    // refusal.
    if (resposta.Campo("Erro").Texto() == "false") {
        InfCanc.Sucesso = "true";
        // EgoverneISS gives no time of its own: its success is the confirmation.
        InfCanc.DataHora = Agora();
        return true;
    }
    // The answer has a text but no code for its error, so a fixed "Erro" stands as the code. The
    // `false` returned after it means a refused cancellation, whose reason is in `MsgRetorno` and
    // not in `Recusa`.
    TMsgRetorno& msg = InfCanc.MsgRetorno.emplace_back();
    msg.Codigo = "Erro";
    msg.Mensagem = resposta.Campo("MensagemErro").Texto();
    return false;
}

bool TretCancNFSe::LerXml_proInfisc()
{
    const dfe::Trecho resposta = GrupoDaResposta(Leitor, {"resCancelaNFSe"});
    if (!resposta)
        return false;
    // `Sucesso` holds Infisc's numeric status here, not a true or false. "100" fills the moment
    // and the note, "200" adds a message; with any other value the status is all that is stored.
    InfCanc.Sucesso = resposta.Campo("sit").Texto();
    if (InfCanc.Sucesso == "100") {
        InfCanc.DataHora = Momento(resposta.Campo("dhRecbto"));
        InfCanc.Pedido.IdentificacaoNfse.Cnpj = resposta.Campo("CNPJ").Texto();
        // Infisc identifies the note by its access key, which goes into the field that holds the
        // number for other families.
        InfCanc.Pedido.IdentificacaoNfse.Numero = resposta.Campo("chvAcessoNFS-e").Texto();
    } else if (InfCanc.Sucesso == "200") {
        const QString motivo = resposta.Campo("mot").Texto();
        TMsgRetorno& msg = InfCanc.MsgRetorno.emplace_back();
        msg.Codigo = CodigoInfisc(motivo);
        msg.Mensagem =
            motivo + " CNPJ " + resposta.Campo("CNPJ").Texto() + " DATA " + resposta.Campo("dhRecbto").Bruto();
    }
    return true;
}

bool TretCancNFSe::LerXml_proCONAM()
{
    const dfe::Trecho resposta = GrupoDaResposta(Leitor, {"Sdt_retornocancelanfe"});
    if (!resposta)
        return true;
    InfCanc.Sucesso = resposta.Campo("Retorno").Texto();
    // CONAM gives no time of its own; a refusal says so in its Retorno.
    if (!SemCaixa(InfCanc.Sucesso, u"false"))
        InfCanc.DataHora = Agora();
    if (const dfe::Trecho mensagens = resposta.Grupo("Messages"))
        ColetarMensagens(mensagens, kMensagemCONAM, InfCanc.MsgRetorno);
    return true;
}

bool TretCancNFSe::LerXml_proGoverna()
{
    // When the group is missing, the whole document is searched, so notes sent without their batch
    // element are still read.
    const dfe::Trecho retorno = GrupoDaResposta(Leitor, {"tcRetornoLoteCancelamento", "RetornoLoteCancelamento"});
    const dfe::Trecho onde = retorno ? retorno : Leitor.Tudo();
    // `Sucesso` is one field for the whole answer: with several notes, the flag of the last one
    // stays. The messages of all of them are kept.
    for (const dfe::Trecho& nota : GruposGoverna(onde, "tcInfRetNotCan")) {
        InfCanc.Sucesso = CampoGoverna(nota, "tsFlgRet").Texto();
        if (InfCanc.Sucesso == "V")
            InfCanc.DataHora = Agora();
        for (const dfe::Trecho& ocorrencia : GruposGoverna(nota, "tsDesOco")) {
            const QString texto = ocorrencia.Interior().Texto();
            // "ja cancelada" contains "cancelada", so it has to be tested first. Such a note is
            // dated as cancelled and its text is kept as a message too; an "OK!" or a plain
            // "cancelada" is skipped as a success, and any other text is a message.
            if (texto.contains("ja cancelada"))
                InfCanc.DataHora = Agora();
            else if (texto.contains("OK!") || texto.contains("cancelada"))
                continue;
            InfCanc.MsgRetorno.emplace_back().Mensagem = texto;
        }
    }
    return true;
}

bool TretCancNFSe::LerXml_proSP()
{
    // Close to ISSDSF's `RetornoCancelamentoNFSe`, but SP's name ends in `NFe`; the two are not
    // interchangeable.
    const dfe::Trecho retorno = GrupoDaResposta(Leitor, {"RetornoCancelamentoNFe"});
    if (!retorno)
        return false;
    if (const dfe::Trecho cabecalho = retorno.Grupo("Cabecalho")) {
        InfCanc.Sucesso = cabecalho.Campo("Sucesso").Texto();
        // The moment is set for the exact text "true" alone; a refusal leaves it unset and
        // explains itself in the errors read below.
        if (InfCanc.Sucesso == "true")
            InfCanc.DataHora = Agora();
        if (const dfe::Trecho informacoes = cabecalho.Grupo("InformacoesLote"))
            InfCanc.InformacoesLote = LerInformacoesLoteSP(informacoes);
    }
    ColetarMensagens(retorno, kAlertaSP, InfCanc.MsgRetorno);
    ColetarMensagens(retorno, kErroSP, InfCanc.MsgRetorno);
    return true;
}

// `Reconhecida` is decided before the gate runs. The three families named here have no group to
// look for and keep `true` even when the reading fails; the rest start from `false` and are raised
// by their reader.
bool TretEnvLote::LerXml()
{
    const RespostasNFSe familia = Familia(Provedor);
    // The families whose receipt has no group of its own; the other readers say whether they found theirs.
    Reconhecida =
        familia == RespostasNFSe::Equiplano || familia == RespostasNFSe::EL || familia == RespostasNFSe::Friburgo;
    return LerLimpo(Leitor, Provedor, NameSpaces, Recusa, [this, familia] {
        switch (familia) {
        case RespostasNFSe::ISSDSF: return LerXml_proISSDSF();
        case RespostasNFSe::Equiplano: return LerXml_proEquiplano();
        case RespostasNFSe::EL: return LerXml_proEL();
        case RespostasNFSe::Infisc: return LerXml_proInfisc();
        case RespostasNFSe::NFSeBrasil: return LerXml_proNFSeBrasil();
        case RespostasNFSe::CONAM: return LerXml_proCONAM();
        case RespostasNFSe::Governa: return LerXml_proGoverna();
        case RespostasNFSe::SP: return LerXml_proSP();
        case RespostasNFSe::Friburgo: return LerXML_proFriburgo();
        default: return LerXml_ABRASF();
        }
    });
}

bool TretEnvLote::LerXml_ABRASF()
{
    const dfe::Trecho tudo = Leitor.Tudo();
    // When the receipt's group is missing, the answer of another service is refused before any
    // field is filled. A consult's answer also has a `NumeroLote` and a `Protocolo`, which would
    // otherwise be stored as this batch's.
    Reconhecida = bool(GrupoDaResposta(Leitor, {"EnviarLoteRpsResposta", "EnviarLoteRpsSincronoResposta"}));
    if (!Reconhecida)
        RecusarOutraResposta(tudo, {u"EnviarLoteRpsResposta", u"EnviarLoteRpsSincronoResposta"});
    // A receipt comes in its group or in a wrapper of the service; another document's values are no receipt.
    if (Reconhecida || RaizEnvolve(tudo)) {
        // The fields are sought in the whole document because some services put them side by side
        // with no group. The protocol must be there at most once, since later consults depend on
        // it.
        InfRec.NumeroLote = tudo.Campo("NumeroLote").Texto();
        InfRec.Protocolo = CampoUnico(tudo, "Protocolo").Texto();
        // The length tells a moment from a plain date: "AAAA-MM-DD" has exactly 10 characters and
        // becomes the start of that day, while anything longer also has a time and is read with
        // it. An empty element leaves the field as it was.
        const dfe::Conteudo recebimento = tudo.Campo("DataRecebimento");
        if (recebimento.Texto().size() > 10)
            InfRec.DataRecebimento = recebimento.DataHora();
        else if (!recebimento.Texto().isEmpty())
            InfRec.DataRecebimento = recebimento.Data().startOfDay();
    }
    // The messages come from the list where there is one, else from the whole document. SOAP
    // faults are read from the whole in both cases, as they stand outside any list.
    const dfe::Trecho lista = tudo.Grupo("ListaMensagemRetorno");
    const dfe::Trecho& mensagens = lista ? lista : tudo;
    ColetarMensagens(mensagens, kMensagemRetorno, InfRec.MsgRetorno);
    ColetarMensagens(mensagens, kErroWebService, InfRec.MsgRetorno);
    ColetarMensagens(tudo, kFalhaSoap, InfRec.MsgRetorno);
    return true;
}

bool TretEnvLote::LerXml_proISSDSF()
{
    const dfe::Trecho retorno = GrupoDaResposta(Leitor, {"RetornoEnvioLoteRPS"});
    Reconhecida = bool(retorno);
    if (!retorno)
        return false;
    if (const dfe::Trecho cabecalho = retorno.Grupo("Cabecalho")) {
        InfRec.Sucesso = cabecalho.Campo("Sucesso").Texto();
        if (InfRec.Sucesso == "true") {
            // ISSDSF gives no separate protocol, so the batch number serves as both. Neither is
            // filled unless `Sucesso` is exactly "true".
            InfRec.NumeroLote = InfRec.Protocolo = cabecalho.Campo("NumeroLote").Texto();
            InfRec.DataRecebimento = Momento(cabecalho.Campo("DataEnvioLote"));
        }
    }
    if (const dfe::Trecho alertas = retorno.Grupo("Alertas"))
        ColetarMensagens(alertas, kAlertaDSF, InfRec.MsgRetorno);
    if (const dfe::Trecho erros = retorno.Grupo("Erros"))
        ColetarMensagens(erros, kErroDSF, InfRec.MsgRetorno);
    return true;
}

bool TretEnvLote::LerXml_proEquiplano()
{
    const dfe::Trecho tudo = Leitor.Tudo();
    InfRec.NumeroLote = tudo.Campo("nrLote").Texto();
    InfRec.DataRecebimento = Momento(tudo.Campo("dtRecebimento"));
    InfRec.Protocolo = CampoUnico(tudo, "nrProtocolo").Texto();
    MensagensEquiplano(tudo, InfRec.MsgRetorno);
    return true;
}

bool TretEnvLote::LerXML_proFriburgo()
{
    const dfe::Trecho tudo = Leitor.Tudo();
    InfRec.NumeroLote = tudo.Campo("NumeroLote").Texto();
    InfRec.DataRecebimento = Momento(tudo.Campo("DataRecebimento"));
    InfRec.Protocolo = CampoUnico(tudo, "Protocolo").Texto();
    ColetarMensagens(tudo, kErroFriburgo, InfRec.MsgRetorno);
    // Any message voids the protocol, so that a refused batch is not taken for a received one. The
    // test depends on the messages having been collected just before.
    if (!InfRec.MsgRetorno.empty())
        InfRec.Protocolo.clear();
    return true;
}

bool TretEnvLote::LerXml_proInfisc()
{
    const dfe::Trecho resposta = GrupoDaResposta(Leitor, {"confirmaLote"});
    Reconhecida = bool(resposta);
    if (!resposta)
        return false;
    InfRec.Sucesso = resposta.Campo("sit").Texto();
    if (InfRec.Sucesso == "100") {
        // Infisc consults a batch by its number, so `cLote` fills both the number and the
        // protocol, and only for status "100".
        InfRec.NumeroLote = InfRec.Protocolo = resposta.Campo("cLote").Texto();
        InfRec.DataRecebimento = Momento(resposta.Campo("dhRecbto"));
    } else if (InfRec.Sucesso == "200") {
        const QString motivo = resposta.Campo("mot").Texto();
        TMsgRetorno& msg = InfRec.MsgRetorno.emplace_back();
        msg.Codigo = CodigoInfisc(motivo);
        msg.Mensagem =
            motivo + " CNPJ " + resposta.Campo("CNPJ").Texto() + " DATA " + resposta.Campo("dhRecbto").Bruto();
    }
    return true;
}

bool TretEnvLote::LerXml_proEL()
{
    const dfe::Trecho tudo = Leitor.Tudo();
    InfRec.NumeroLote = tudo.Campo("numeroLote").Texto();
    InfRec.DataRecebimento = Momento(tudo.Campo("dataRecebimento"));
    InfRec.Protocolo = CampoUnico(tudo, "numeroProtocolo").Texto();
    ColetarMensagensEL(tudo, InfRec.MsgRetorno);
    return true;
}

bool TretEnvLote::LerXml_proNFSeBrasil()
{
    const dfe::Trecho tudo = Leitor.Tudo();
    if (const dfe::Trecho resposta = GrupoDaResposta(Leitor, {"RespostaLoteRps"})) {
        Reconhecida = true;
        InfRec.Sucesso = resposta.Campo("Sucesso").Texto();
        // The number is taken when `Sucesso` has any text at all, whatever it says; the protocol
        // is taken regardless.
        if (!InfRec.Sucesso.isEmpty())
            InfRec.NumeroLote = resposta.Campo("NumeroLote").Texto();
        InfRec.Protocolo = resposta.Campo("Protocolo").Texto();
    }
    // Errors and confirmations go into the same list, each text with a carriage return at its end.
    // Having messages is therefore no sign of a refusal for this family.
    for (const auto& [lista, item] : {std::pair{"erros", "erro"}, {"confirmacoes", "confirmacao"}})
        if (const dfe::Trecho grupo = tudo.Grupo(lista))
            for (const dfe::Trecho& linha : grupo.Grupos(item))
                InfRec.MsgRetorno.emplace_back().Mensagem = linha.Interior().Texto() + '\r';
    return true;
}

bool TretEnvLote::LerXml_proCONAM()
{
    const dfe::Trecho resposta = GrupoDaResposta(Leitor, {"Sdt_processarpsout"});
    Reconhecida = bool(resposta);
    if (!resposta)
        return true;
    // `Sucesso` takes the text of `Id`. The protocol is stored for the exact text "Arquivo
    // Aceito"; for anything else it stays empty and the reasons come in `Messages`.
    InfRec.Sucesso = resposta.Campo("Id").Texto();
    // The receipt names the batch by its protocol alone, and gives no batch number.
    if (InfRec.Sucesso == "Arquivo Aceito")
        InfRec.Protocolo = resposta.Campo("Protocolo").Texto();
    if (const dfe::Trecho mensagens = resposta.Grupo("Messages"))
        ColetarMensagens(mensagens, kMensagemCONAM, InfRec.MsgRetorno);
    return true;
}

bool TretEnvLote::LerXml_proGoverna()
{
    for (const dfe::Trecho& retorno : GruposGoverna(Leitor.Tudo(), "tcRetornoLoteRps")) {
        Reconhecida = true;
        // The occurrences of a success ("OK!", "importado com sucesso") are left out, so what
        // remains in the list are refusals and warnings.
        for (const dfe::Trecho& ocorrencia : GruposGoverna(retorno, "tsDesOco")) {
            const QString texto = ocorrencia.Interior().Texto();
            if (!texto.contains("OK!") && !texto.contains("importado com sucesso"))
                InfRec.MsgRetorno.emplace_back().Mensagem = texto;
        }
        for (const dfe::Trecho& rps : GruposGoverna(retorno, "tcInfRetRps")) {
            // An RPS without the flag "V" was not taken: it adds no key and sets neither protocol
            // nor success.
            if (CampoGoverna(rps, "tsFlgRet").Texto() != "V")
                continue;
            InfRec.DataRecebimento = Agora();
            // Governa's receipt has no protocol; "0" is the same value that
            // `TRetornoNFSe::LerNotas` stores where one is missing.
            InfRec.Protocolo = "0";
            InfRec.Sucesso = "V";
            // Each RPS taken names its one note, by a number.
            const dfe::Posicao lugar = rps.Lugar();
            // Both numbers are checked before the key is added, so the list receives no incomplete
            // pair. An empty note number, or one such as "-1", refuses the whole answer.
            const QString numeroRps = CampoGoverna(rps, "tsNumRPS").Texto();
            const QString numero = CampoGoverna(rps, "tsNumNot").Texto();
            if (numero.isEmpty() || numero.startsWith('-'))
                throw dfe::EVEVaDFeErro(QString("na linha %1, coluna %2, o RPS %3 vem com a NFS-e sem número válido "
                                                "(\"%4\").")
                                            .arg(lugar.linha)
                                            .arg(lugar.coluna)
                                            .arg(numeroRps, numero));
            // The list spans all the returns of the answer, so an RPS repeated in another return
            // is refused as well. Two RPS with no number count as the same one.
            for (const TChaveNFeRPS& outra : InfRec.ListaChaveNFeRPS)
                if (outra.NumeroRPS == numeroRps)
                    throw dfe::EVEVaDFeErro(QString("na linha %1, coluna %2, o RPS %3 vem outra vez, com outra NFS-e.")
                                                .arg(lugar.linha)
                                                .arg(lugar.coluna)
                                                .arg(numeroRps));
            TChaveNFeRPS& chave = InfRec.ListaChaveNFeRPS.emplace_back();
            chave.Numero = numero;
            chave.CodigoVerificacao = CampoGoverna(rps, "tsCodVer").Texto();
            chave.NumeroRPS = numeroRps;
        }
    }
    return true;
}

bool TretEnvLote::LerXml_proSP()
{
    // The root has the same name as ISSDSF's, but the number and date lie one level deeper, in
    // `InformacoesLote`, and are read whatever `Sucesso` says. As with ISSDSF, the batch number is
    // also the protocol.
    const dfe::Trecho retorno = GrupoDaResposta(Leitor, {"RetornoEnvioLoteRPS"});
    Reconhecida = bool(retorno);
    if (!retorno)
        return false;
    if (const dfe::Trecho cabecalho = retorno.Grupo("Cabecalho")) {
        InfRec.Sucesso = cabecalho.Campo("Sucesso").Texto();
        if (const dfe::Trecho informacoes = cabecalho.Grupo("InformacoesLote")) {
            InfRec.NumeroLote = InfRec.Protocolo = informacoes.Campo("NumeroLote").Texto();
            InfRec.DataRecebimento = Momento(informacoes.Campo("DataEnvioLote"));
            InfRec.InformacoesLote = LerInformacoesLoteSP(informacoes);
        }
    }
    // Each `ChaveNFeRPS` ties one RPS to the note made from it, through `ChaveSP`.
    for (const dfe::Trecho& chave : retorno.Grupos("ChaveNFeRPS"))
        InfRec.ListaChaveNFeRPS.push_back(ChaveSP(chave));
    ColetarMensagens(retorno, kAlertaSP, InfRec.MsgRetorno);
    ColetarMensagens(retorno, kErroSP, InfRec.MsgRetorno);
    return true;
}

// Gives what lies between the tags of the element itself, when it has the name, or of the group of
// that name below it. The bytes are copied, so the result outlives the document.
QByteArray InteriorDoElemento(const dfe::Trecho& elemento, std::string_view nome)
{
    const dfe::Trecho achado = elemento.Nome() == nome ? elemento : elemento.Grupo(nome);
    const std::string_view miolo = achado.Miolo();
    return QByteArray(miolo.data(), qsizetype(miolo.size()));
}

bool TRetornoNFSe::LerXml()
{
    return LerLimpo(Leitor, Provedor, NameSpaces, Recusa, [this] {
        const dfe::Trecho tudo = Leitor.Tudo();
        // Decided once from the whole answer and passed to every note, because a single note may
        // lack the `Cidade` that tells the version.
        const QString versao = ContemTagCidade(tudo);
        // An earlier name wins over a later one. In `GerarNfseResponse > GerarNfseResposta` both
        // would match, and the inner answer is taken because it is listed first; bare lists such
        // as `ListaNfse` stand further down so that the answer holding them is preferred.
        const dfe::Trecho resposta = GrupoDaResposta(Leitor, {"GerarNfseResposta",
                                                              "GerarNfseResponse",
                                                              "RecepcionarLoteRpsResult",
                                                              "EnviarLoteRpsSincronoResposta",
                                                              "ConsultarLoteRpsResposta",
                                                              "ConsultarLoteRpsResult",
                                                              "ConsultarNfseRpsResposta",
                                                              "ConsultarNfsePorRpsResult",
                                                              "ConsultarNfseResposta",
                                                              "ConsultarNfseResponse",
                                                              "ConsultarNfseFaixaResposta",
                                                              "ConsultarNfseServicoPrestadoResponse",
                                                              "resPedidoLoteNFSe",
                                                              "CancelarNfseResult",
                                                              "RetornoConsultaRPS",
                                                              "listaNfse",
                                                              "ListaNfse",
                                                              "nfse",
                                                              "RetornoConsultaLote",
                                                              "RetornoConsultaNFSeRPS",
                                                              "RetornoEnvioRPS",
                                                              "Sdt_consultanotasprotocoloout",
                                                              "WS_ConsultaNfsePorRps.ExecuteResponse",
                                                              "RecepcionarConsultaNotaCanceladaResult",
                                                              "RespostaLoteRps",
                                                              "RetornoConsulta",
                                                              "tcRetornoConsulta"});
        Reconhecida = bool(resposta);
        // Without a known group there are no notes to read, but that alone is no failure: the
        // messages below may explain why.
        bool resultado = resposta ? LerNotas(resposta, versao) : true;
        // The messages must be read before the provider's section, which for Governa tests whether
        // any were found.
        LerMensagens(tudo);
        return LerSecaoDoProvedor(tudo, resultado);
    });
}

bool TRetornoNFSe::LerNotas(const dfe::Trecho& resposta, const QString& versao)
{
    QString numeroLote = resposta.Campo("NumeroLote").Texto();
    if (numeroLote.isEmpty())
        numeroLote = "0";
    QDateTime recebimento = Momento(resposta.Campo("DataRecebimento"));
    if (!recebimento.isValid())
        recebimento = Momento(resposta.Campo("DataEnvioLote"));
    Protocolo = resposta.Campo("Protocolo").Texto();
    if (Protocolo.isEmpty())
        Protocolo = "0";
    Situacao = resposta.Campo("Situacao").Texto();
    if (Situacao.isEmpty())
        Situacao = "4";

    // The place to search for notes is narrowed in steps, and a later step overrides an earlier
    // one: the answer, its list, the cancellation group, and at last the answer again when it has
    // an `NFe`.
    dfe::Trecho notas = resposta;
    // ISSDSF's schemas spell the list with capitals, the common model's not.
    if (const dfe::Trecho lista =
            resposta.Grupo(Familia(Provedor) == RespostasNFSe::ISSDSF ? "ListaNFSe" : "ListaNfse"))
        notas = lista;
    else if (const dfe::Trecho outras = resposta.Grupo("notas"); outras && outras.Nome() == "notas")
        // The lower-case list of one family; ISSDSF's "Notas" lies inside each note that it lists.
        notas = outras;
    // A cancellation consult gives no date of receipt, so the start of the current day is used.
    if (const dfe::Trecho canceladas = resposta.Grupo("RetornoConsultaCancelamento")) {
        notas = canceladas;
        recebimento = QDate::currentDate().startOfDay();
    }
    // With an `NFe` present the search goes back to the whole answer, which undoes the two choices
    // above, and the date becomes that of the first note's issue.
    if (const dfe::Trecho nfe = resposta.Grupo("NFe")) {
        notas = resposta;
        recebimento = Momento(nfe.Campo("DataEmissaoNFe"));
    }

    // Counts the names at the start of `nomes` that are wrappers round an `Nfse`. The two go
    // together: a wrapper added to the list belongs among the first ones, with this number raised.
    constexpr size_t kEnvoltorios = 3;
    std::vector<std::string_view> nomes = {"tcCompNfse",         "CompNfse", "ComplNfse",
                                           "RetornoConsultaRPS", "NFe",      "Reg20Item"};
    // Providers add their own names after the common ones, so these have the lowest priority; null
    // entries are skipped.
    for (const char* nome : Perfil(Provedor).Transacoes.NotasNaLista)
        if (nome)
            nomes.push_back(nome);
    std::vector<std::vector<dfe::Trecho>> porNome;
    // The longest list, not the sum, because the loop below takes one element per position.
    // `porNome` keeps the order of `nomes`, so an index is valid in both.
    size_t quantas = 0;
    for (const std::string_view nome : nomes)
        quantas = std::max(quantas, porNome.emplace_back(notas.Grupos(nome)).size());
    // A note is large: a list of many is given its room once, not moved as it grows.
    ListaNFSe.CompNFSe.reserve(ListaNFSe.CompNFSe.size() + quantas);

    bool resultado = true;
    // The n-th note is the n-th element of the first name that has one.
    for (size_t n = 0;; ++n) {
        // With two `CompNfse` and three `NFe`, positions 0 and 1 give the `CompNfse` and position
        // 2 gives the third `NFe`: three turns. An `NFe` inside a `CompNfse` at the same position
        // is thus not read a second time.
        const dfe::Trecho* elemento = nullptr;
        size_t nome = 0;
        for (; nome < porNome.size(); ++nome)
            if (n < porNome[nome].size()) {
                elemento = &porNome[nome][n];
                break;
            }
        if (!elemento)
            break;
        // The common model's wrappers, the first names, hold the note in an Nfse: one without it is no note.
        if (nome < kEnvoltorios && !elemento->Grupo("Nfse")) {
            resultado = false;
            continue;
        }
        // `leitor` fills `nota` by reference, and `nota` is moved into the item after the reading;
        // the reader must not be used past that point.
        TNFSe nota;
        TNFSeR leitor(nota);
        const QByteArray xml = elemento->Xml();
        // The note is read where it lies in the answer, which the gate already read.
        leitor.Leitor.DefinirDocumento(Leitor.Compartilhado(), *elemento);
        // The reader knows nothing of this object, so version, provider, service table and folders
        // must all be passed on before it runs.
        leitor.VersaoXML = versao;
        leitor.Provedor = Provedor;
        leitor.TabServicosExt = TabServicosExt;
        leitor.PathIniCidades = PathIniCidades;
        leitor.PastaDoPrograma = PastaDoPrograma;
        resultado = leitor.LerXml();
        if (!resultado)
            continue;
        // The item is created after a successful reading, so a note that failed leaves no
        // half-filled entry in the list.
        TLerListaNFSeItem& item = ListaNFSe.CompNFSe.emplace_back();
        item.NFSe = std::move(nota);
        item.Elemento = xml;
        // `XML` takes the content of the first of these names that has any, from the outer
        // wrappers to the note itself, while `Elemento` keeps the element with its own tags. This
        // and the fields below are set after the move, which would have overwritten them.
        for (const char* nome : {"tcCompNfse", "CompNfse", "ComplNfse", "RetornoConsultaRPS", "NFe", "Nfse", "nfse",
                                 "ConsultaNFSe", "NotasConsultadas", "NFS-e", "Reg20Item", "xml"})
            if (!(item.NFSe.XML = InteriorDoElemento(*elemento, nome)).isEmpty())
                break;
        // The batch's values are copied onto each note, so that a note can be used apart from the
        // list.
        item.NFSe.NumeroLote = numeroLote;
        item.NFSe.Protocolo = Protocolo;
        item.NFSe.Situacao = Situacao;
    }

    if (Perfil(Provedor).Transacoes.LoteNaPrimeiraNota) {
        // The batch's data travels in the first item. When no note came, an item marked `SemNota`
        // is created to carry it; code that walks the list must check that mark.
        if (ListaNFSe.CompNFSe.empty())
            ListaNFSe.CompNFSe.emplace_back().SemNota = true;
        TNFSe& primeira = ListaNFSe.CompNFSe.front().NFSe;
        primeira.NumeroLote = numeroLote;
        primeira.dhRecebimento = recebimento;
        primeira.Protocolo = Protocolo;
        // For these providers the answer is good only with both batch number and protocol: either
        // one missing gives `false`, even when notes were read.
        if (numeroLote == "0" || Protocolo == "0")
            resultado = false;
    }
    return resultado;
}

void TRetornoNFSe::LerMensagens(const dfe::Trecho& tudo)
{
    std::vector<TMsgRetorno>& mensagens = ListaNFSe.MsgRetorno;
    // The spellings are alternatives, and the first list found ends the search, so one list is not
    // read under two names.
    for (const std::string_view nome : {"ListaMensagemRetorno", "Listamensagemretorno", "ListaMensagemRetornoLote"})
        if (const dfe::Trecho lista = tudo.Grupo(nome)) {
            ColetarMensagens(lista, {"MensagemRetorno", "Codigo", "Mensagem", "Correcao"}, mensagens);
            break;
        }
    ColetarMensagens(tudo, kFalhaSoap, mensagens);
    MensagensEquiplano(tudo, mensagens);
    // SP's alerts and errors are read with their keys by its own section.
    const RespostasNFSe familia = Familia(Provedor);
    // Reading SP here as well would give each message twice, the first time without its key.
    if (familia != RespostasNFSe::SP) {
        if (const dfe::Trecho alertas = tudo.Grupo("Alertas"))
            ColetarMensagens(alertas, kAlertaDSF, mensagens);
        // ISSDSF's errors name the RPS they refer to, so its shape asks for that key; other
        // families use the plain one.
        if (const dfe::Trecho erros = tudo.Grupo("Erros"))
            ColetarMensagens(erros,
                             familia == RespostasNFSe::ISSDSF
                                 ? FormaDeMensagem{"Erro", "Codigo", "Descricao", "", FormaDeMensagem::RpsDSF}
                                 : kErroDSF,
                             mensagens);
    }
}

bool TRetornoNFSe::LerSecaoDoProvedor(const dfe::Trecho& tudo, bool resultado)
{
    std::vector<TMsgRetorno>& mensagens = ListaNFSe.MsgRetorno;
    switch (Familia(Provedor)) {
    case RespostasNFSe::Governa: {
        // A SOAP fault is a refusal from the start, whatever the occurrences below say.
        bool recusa = bool(tudo.Grupo("Fault"));
        for (const dfe::Trecho& ocorrencia : GruposGoverna(tudo, "tsDesOco")) {
            const QString texto = ocorrencia.Interior().Texto();
            // An RPS that was already imported counts as a success along with "OK!" and "Sucesso":
            // it adds no message and is no refusal.
            if (texto.contains("OK!") || texto.contains(QString::fromUtf8("RPS já Importado")) ||
                texto.contains("Sucesso"))
                continue;
            mensagens.emplace_back().Mensagem = texto;
            recusa = true;
        }
        // The state of a cancellation is passed on as messages, since the result has no field for
        // it. They do not set `recusa`: "N" reads as not cancelled and any other value as
        // cancelled.
        for (const dfe::Trecho& nota : GruposGoverna(tudo, "tcInfRetConsultaNotCan")) {
            mensagens.emplace_back().Mensagem = QString::fromUtf8(
                CampoGoverna(nota, "tsSitCan").Texto() == "N" ? "Nota não cancelada!" : "Nota cancelada!");
            if (const QString data = CampoGoverna(nota, "tsDatCan").Texto(); !data.isEmpty())
                mensagens.emplace_back().Mensagem = "Data de Cancelamento: " + data;
        }
        // An answer with none of Governa's groups is no answer of its own, and dates nothing.
        if (!Reconhecida && !recusa && mensagens.empty())
            return resultado;
        // Governa names no note: the item carries only the day of the answer.
        TLerListaNFSeItem& item = ListaNFSe.CompNFSe.emplace_back();
        // `SemNota` tells callers that the item stands for the answer and holds no note.
        item.SemNota = true;
        item.NFSe.dhRecebimento = QDate::currentDate().startOfDay();
        return !recusa;
    }
    case RespostasNFSe::EGoverneISS:
        // Its answer is its note, each field once; every one that the answer holds is read, so that two are seen.
        for (const dfe::Trecho& resposta : Leitor.Tudo().Grupos("EmitirResponse")) {
            // `Grupos` also finds an `EmitirResponse` that lies inside some other document; that
            // one is skipped.
            if (!NoLugarDeResposta(resposta))
                continue;
            // The note's number and the rest are taken from the answer alone, so each is held to its type first.
            leitura::ConferirTipos(resposta, Provedor);
            // As in the cancellation, the exact "false" is the success. A field that comes twice
            // throws, which `LerLimpo` turns into a refusal of the whole answer.
            if (CampoUnico(resposta, "Erro").Texto() != "false") {
                TMsgRetorno& msg = mensagens.emplace_back();
                msg.Codigo = "Erro";
                msg.Mensagem = CampoUnico(resposta, "MensagemErro").Texto();
            } else {
                // `EmitirResponse` is not among the groups that `LerXml` looks for, so `LerNotas`
                // does not read it and the item is built here, from the few fields that the answer
                // has.
                TLerListaNFSeItem& item = ListaNFSe.CompNFSe.emplace_back();
                item.Elemento = resposta.Xml();
                item.NFSe.Autenticador = CampoUnico(resposta, "Autenticador").Texto();
                item.NFSe.Link = CampoUnico(resposta, "Link").Texto();
                item.NFSe.Numero = CampoUnico(resposta, "Numero").Texto();
            }
        }
        return resultado;
    case RespostasNFSe::SP:
        if (const dfe::Trecho retorno = GrupoDaResposta(Leitor, {"RetornoConsulta"})) {
            // Once the consult's group is found the result is `true`, whatever the reading of the
            // notes gave; `Sucesso` and the errors say how the consult went.
            ListaNFSe.Sucesso = retorno.Campo("Sucesso").Texto();
            ColetarMensagens(retorno, kAlertaSP, mensagens);
            ColetarMensagens(retorno, kErroSP, mensagens);
            return true;
        }
        return resultado;
    case RespostasNFSe::CONAM:
        if (const dfe::Trecho lista = tudo.Grupo("Messages"))
            ColetarMensagens(lista, kMensagemCONAM, mensagens);
        return resultado;
    default:
        // Messages that stand outside a list; those inside one were read with the list.
        if (Perfil(Provedor).Transacoes.MensagensSoltas && !tudo.Grupo("ListaMensagemRetorno"))
            ColetarMensagens(tudo, {"MensagemRetorno", "Codigo", "Mensagem", "Correcao"}, mensagens);
        return resultado;
    }
}

} // namespace velvora::nfse
