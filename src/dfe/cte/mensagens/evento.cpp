/*
 * Writes CT-e events, reads them back with their registrations, and names their files. GerarXML
 * takes one event of the lot, sets its Id, writes the common fields and lets EscreverDetalhes
 * choose the detail by type. Reading meets in TRetEventoCTe::Ler, which takes a processed event, a
 * lone event or an authority's answer; LerXMLFromString puts the document gate and an optional
 * schema check before it and adds the result to Evento. The writing methods and TInfEvento::Ler
 * mirror each other, so a field added to one side is lost on a round trip unless the other has it
 * too.
 */
#include "dfe/cte/mensagens/evento.h"

#include "base/arquivos.h"
#include "base/texto.h"
#include "dfe/chave.h"
#include "dfe/fuso_horario.h"
#include "dfe/mensagens/campos_do_grupo.h"
#include "dfe/schema_dos_recebidos.h"
#include "dfe/texto_de_documentos.h"
#include "dfe/validadores.h"
#include "dfe/xml/leitor.h"

namespace velvora::cte {
namespace {

// The shortest Id that passes without an alert: GerarXML complains at 53 characters and stays
// quiet at 54.
constexpr int kTamanhoDoId = 54;

// One row for each event type: descEvento is the text that goes into the XML, titulo the one that
// DescricaoTipoEvento gives for display.
struct Tipo {
    TdfeTpEvento tipo;
    const char* descEvento; ///< Null for a type that a CT-e does not send.
    const char* titulo;
};

// A type without a row here makes DescEvento throw. A new type that is to be written also needs a
// case in EscreverDetalhes, and its group's name in DetalhesDoTipo if it is to be read back. The
// descriptions go into the event as spelt here, some with accents and some without.
constexpr Tipo kTipos[] = {
    {teCCe, "Carta de Correcao", "CARTA DE CORREÇÃO ELETRÔNICA"},
    {teCancelamento, "Cancelamento", "CANCELAMENTO DO CT-e"},
    {teEPEC, "EPEC", "EPEC"},
    {teMultiModal, "Registro Multimodal", "REGISTRO MULTIMODAL"},
    {tePrestDesacordo, "Prestação do Serviço em Desacordo", "Prestação do Serviço em Desacordo"},
    {teGTV, "Informações da GTV", "Informações da GTV"},
    {teManifDestConfirmacao, "Confirmacao da Operacao", "CONFIRMAÇÃO DA OPERAÇÃO"},
    {teManifDestCiencia, "Ciencia da Operacao", "CIÊNCIA DA OPERAÇÃO"},
    {teManifDestDesconhecimento, "Desconhecimento da Operacao", "DESCONHECIMENTO DA OPERAÇÃO"},
    {teManifDestOperNaoRealizada, "Operação nao Realizada", "OPERAÇÃO NÃO REALIZADA"},
    {teEncerramento, "Encerramento", "ENCERRAMENTO"},
    {teInclusaoCondutor, "Inclusao Condutor", "INCLUSAO CONDUTOR"},
    {teRegistroPassagem, "Registro de Passagem", "REGISTRO DE PASSAGEM"},
    {teRegistroPassagemBRId, "Registro de Passagem BRId", "REGISTRO DE PASSAGEM BRId"},
    {teEPECNFe, "EPEC", "EPEC"},
    {teRegistroCTe, "CT-e Autorizado para NF-e", "CT-e Autorizado para NF-e"},
    {teRegistroPassagemNFeCancelado, "Registro de Passagem para NF-e Cancelado",
     "Registro de Passagem para NF-e Cancelado"},
    {teRegistroPassagemNFeRFID, "Registro de Passagem para NF-e RFID", "Registro de Passagem para NF-e RFID"},
    {teCTeCancelado, "CT-e Cancelado", "CT-e Cancelado"},
    {teMDFeCancelado, "MDF-e Cancelado", "MDF-e Cancelado"},
    {teVistoriaSuframa, "Vistoria SUFRAMA", "Vistoria SUFRAMA"},
    {teConfInternalizacao, "Confirmacao de Internalizacao da Mercadoria na SUFRAMA",
     "Confirmacao de Internalizacao da Mercadoria na SUFRAMA"},
    {teCTeAutorizado, "CT-e Autorizado", "CT-e Autorizado"},
    {teMDFeAutorizado, "MDF-e Autorizado", "MDF-e Autorizado"},
    {teMDFeAutorizado2, "MDF-e Autorizado", "MDF-e Autorizado"},
};

// Gives null for a type without a row, and both callers test for it: DescEvento throws,
// DescricaoTipoEvento falls back to a fixed title.
const Tipo* TipoDe(TdfeTpEvento tipo)
{
    const auto achado = std::ranges::find(kTipos, tipo, &Tipo::tipo);
    return achado == std::end(kTipos) ? nullptr : &*achado;
}

/// The authority that receives an EPEC: the server that stands in for the key's state.
int OrgaoDoEPEC(int codigoUF)
{
    // Both ends count, so entre(31, 33) takes 31, 32 and 33.
    const auto entre = [codigoUF](int de, int ate) { return codigoUF >= de && codigoUF <= ate; };
    // Key state 31 gives 35, but state 35 cannot stand in for itself and gives 43 below. Code 0,
    // which is what a key that does not begin with a number turns into, is answered by 35 as well.
    if (codigoUF == 0 || entre(11, 17) || entre(21, 25) || entre(27, 29) || entre(31, 33) || entre(41, 43) ||
        codigoUF == 52 || codigoUF == 53)
        return 35;
    if (codigoUF == 26 || codigoUF == 35 || codigoUF == 50 || codigoUF == 51)
        return 43;
    // A code in neither list has no receiving authority, and 0 then goes out as cOrgao.
    return 0;
}

QString Inscricao(const QString& IE)
{
    // The word ISENTO is a valid content of its own and must survive the removal of everything but
    // digits. A number such as 12.345-6 becomes 123456.
    return IE.trimmed() == "ISENTO" ? IE.trimmed() : SomenteNumeros(IE);
}

TInfRemDest LerParte(const Trecho& grupo)
{
    const CamposDoGrupo campos(grupo);
    return {campos.CNPJCPF(), campos.Texto("IE"), campos.Texto("UF"), campos.Texto("xNome")};
}

/// An optional amount, which remembers whether the event read had it.
NumeroOpcional<Currency> ValorOpcional(const CamposDoGrupo& campos, const char* tag)
{
    // A value of zero cannot tell an element of 0.00 from a missing one. The mark does, and the
    // writer passes it to ObrigatorioSe, so that a zero which was read is written again.
    NumeroOpcional<Currency> numero = campos.Moeda(tag);
    numero.lido = bool(campos.Filho(tag));
    return numero;
}

TInfGTV LerGuia(const Trecho& grupo)
{
    const CamposDoGrupo campos(grupo);
    // Takes a tag only when it is a direct child of the guide, else gives an empty text. The
    // sender and the receiver have a UF too, and a guide without its own must not borrow theirs.
    const auto proprio = [&](const char* tag) { return grupo.Filho(tag) ? campos.Texto(tag) : QString(); };
    TInfGTV guia{.nDoc = campos.Texto("nDoc"),
                 .id = campos.Texto("id"),
                 .serie = campos.Texto("serie"),
                 .subserie = campos.Texto("subserie"),
                 .dEmi = campos.Data("dEmi").date(),
                 .nDV = campos.Texto("nDV"),
                 .qCarga = campos.Moeda("qCarga"),
                 .rem = LerParte(campos.Filho("rem")),
                 .dest = LerParte(campos.Filho("dest")),
                 .placa = proprio("placa"),
                 // The guide's own state, not its sender's or its receiver's.
                 .UF = proprio("UF"),
                 .RNTRC = proprio("RNTRC")};
    // A guide may hold several kinds of goods; each is read within its own group, so that the type
    // and the value stay paired.
    for (const Trecho& especie : grupo.Filhos("infEspecie")) {
        const CamposDoGrupo daEspecie(especie);
        guia.infEspecie.push_back({daEspecie.Codigo<TEspecie>("tpEspecie"), ValorOpcional(daEspecie, "vEspecie")});
    }
    return guia;
}

/// The text that an event read holds, when it is a spelling of the one its type writes, with or without accents;
/// else the type's own. The generator still takes the accents out when its options say so.
QString ComoLido(const QString& lido, const QString& proprio)
{
    // "Carta de Correção" read against "Carta de Correcao" is kept as read, because both are equal
    // once the accents are gone. An empty text, or one that differs in anything else, gives way to
    // the type's own.
    return !lido.isEmpty() && TirarAcentos(lido) == TirarAcentos(proprio) ? lido : proprio;
}

} // namespace

// Finds where an event's fields stand: in the group named after its type or, when none of these
// names is a child, directly in the group given. Callers can therefore read both forms in the same
// way. The first name found wins.
Trecho DetalhesDoTipo(const Trecho& grupo)
{
    const CamposDoGrupo detEvento(grupo);
    for (const char* tipo : {"evCCeCTe", "evCancCTe", "evEPECCTe", "evRegMultimodal", "evPrestDesacordo", "evGTV"}) {
        if (const Trecho achado = detEvento.Filho(tipo))
            return achado;
    }
    return grupo;
}

// Written as xCondUso when the event has no text of its own that matches it apart from accents.
// Any other change of wording here means that a correction letter read with the old wording is
// written back with the new one.
const char* const kCondicaoDeUso =
    "A Carta de Correcao e disciplinada pelo Art. 58-B do CONVENIO/SINIEF 06/89: Fica permitida a utilizacao de carta "
    "de correcao, para regularizacao de erro ocorrido na emissao de documentos fiscais relativos a prestacao de "
    "servico de transporte, desde que o erro nao esteja relacionado com: I - as variaveis que determinam o valor do "
    "imposto tais como: base de calculo, aliquota, diferenca de preco, quantidade, valor da prestacao;II - a correcao "
    "de dados cadastrais que implique mudanca do emitente, tomador, remetente ou do destinatario;III - a data de "
    "emissao ou de saida.";

// The first two digits of the key are the state's code. A key that begins with 35 gives 43 for an
// EPEC, while other types leave the choice to OrgaoPara.
int TInfEvento::Orgao() const
{
    if (tpEvento == teEPEC)
        return OrgaoDoEPEC(chCTe.left(2).toInt());
    return OrgaoPara(chCTe);
}

// Throws instead of giving a substitute, because the text goes into the event that is sent.
QString TInfEvento::DescEvento() const
{
    const Tipo* tipo = TipoDe(tpEvento);
    if (!tipo)
        throw EventoException("Descrição do Evento não Implementado!");
    return tipo->descEvento;
}

QString TInfEvento::DescricaoTipoEvento(TdfeTpEvento tipo)
{
    const Tipo* achado = TipoDe(tipo);
    return achado ? achado->titulo : "Não Definido";
}

// Reads the common fields first and then the detail. A missing detEvento is refused by Exigido,
// but fields missing inside the detail do not stop the reading here.
void TInfEvento::Ler(const Trecho& infEvento)
{
    const CamposDoGrupo campos(infEvento);
    DadosDoEvento::Ler(infEvento);
    chCTe = campos.Texto("chCTe");
    const Trecho grupo = campos.Exigido("detEvento");
    versaoEvento = grupo.Atributo("versaoEvento").Texto();
    const CamposDoGrupo detalhes(DetalhesDoTipo(grupo));
    // The EPEC's taker in its own group, where its state and registration stand.
    const Trecho toma4 = detalhes.Filho("toma4"), toma04 = detalhes.Filho("toma04");
    // The taker's fields come from toma4 or, failing that, toma04, the two names that EscreverEPEC
    // uses. Without either group they are looked for in the detail itself.
    const CamposDoGrupo tomador(toma4 ? toma4 : toma04 ? toma04 : detalhes.Grupo());
    // The whole detail is replaced, which also empties the lists of corrections and guides before
    // the loops below add to them. Filling the fields one by one would mix in the entries of an
    // earlier reading.
    detEvento = {.descEvento = detalhes.Texto("descEvento"),
                 .nProt = detalhes.Texto("nProt"),
                 .xJust = detalhes.Texto("xJust"),
                 .xOBS = detalhes.Texto("xObs"),
                 .vICMS = detalhes.Moeda("vICMS"),
                 .vICMSST = ValorOpcional(detalhes, "vICMSST"),
                 .vTPrest = detalhes.Moeda("vTPrest"),
                 .vCarga = detalhes.Moeda("vCarga"),
                 .toma = tomador.Codigo<TcteTomador>("toma"),
                 .UF = tomador.Texto("UF"),
                 .CNPJCPF = tomador.CNPJCPF(),
                 .IE = tomador.Texto("IE"),
                 .modal = detalhes.Codigo<TcteModal>("modal"),
                 .UFIni = detalhes.Texto("UFIni"),
                 .UFFim = detalhes.Texto("UFFim"),
                 .dhEmi = detalhes.DataHora("dhEmi"),
                 .xRegistro = detalhes.Texto("xRegistro"),
                 .nDoc = detalhes.Texto("nDoc"),
                 .xCondUso = detalhes.Texto("xCondUso")};
    // The values are given by position, and the first three are all texts: swapping two of them
    // would still compile and put a field's name where its group belongs.
    for (const Trecho& correcao : detalhes.Grupo().Filhos("infCorrecao")) {
        const CamposDoGrupo alterado(correcao);
        detEvento.infCorrecao.push_back({alterado.Texto("grupoAlterado"), alterado.Texto("campoAlterado"),
                                         alterado.Texto("valorAlterado"), alterado.Inteiro("nroItemAlterado")});
    }
    for (const Trecho& guia : detalhes.Grupo().Filhos("infGTV"))
        detEvento.infGTV.push_back(LerGuia(guia));
}

void TRetInfEvento::Ler(const Trecho& infEvento)
{
    RegistroDoEvento::Ler(infEvento, "chCTe");
    chCTe = CamposDoGrupo(infEvento).Texto("chCTe");
}

bool TRetEventoCTe::LerXml(const QByteArray& xml)
{
    return Tentar(xml, kFamiliaCTe, [&](const Trecho& documento) { return Ler(documento); });
}

// The result says whether the text held an answer, not whether it held an event. A lone event
// fills InfEvento and still returns false, and LerXMLFromString passes that result on.
bool TRetEventoCTe::Ler(const Trecho& documento)
{
    // A processed event has one event and one registration, each with its one infEvento, of one key.
    const Trecho processado = documento.Grupo("procEventoCTe");
    const PartesDoEvento partes = processado ? PartesDoEventoProcessado(processado, "eventoCTe") : PartesDoEvento{};
    // Looked for only outside a processed event, whose parts already come checked as a pair. The
    // name eventoCTe goes before the plain evento.
    const Trecho sozinho = processado                     ? Trecho()
                           : documento.Grupo("eventoCTe") ? documento.Grupo("eventoCTe")
                                                          : documento.Grupo("evento");
    if (processado)
        InfEvento.Ler(partes.evento);
    else if (sozinho)
        InfEvento.Ler(CamposDoGrupo(sozinho).Exigido("infEvento"));

    // A processed event must have its registration, and Exigido refuses it otherwise. For any
    // other text the three names are tried in order, the batch's first, so that a batch is taken
    // as a whole and not by the first registration inside it.
    Trecho grupo = processado ? CamposDoGrupo(processado).Exigido("retEventoCTe") : Trecho();
    for (const char* raiz : {"retEnvEvento", "retEventoCTe", "retEvento"}) {
        if (!grupo)
            grupo = documento.Grupo(raiz);
    }
    if (!grupo)
        return false;
    versao = grupo.Atributo("versao").Texto();
    // Adds one registration and copies its environment, status and reason to the answer itself.
    // With several in a batch, the answer ends with those of the last one, so a caller that needs
    // each result has to go through retEvento.
    const auto registrar = [&](const Trecho& infEvento) {
        TRetInfEvento& registro = retEvento.emplace_back();
        registro.Ler(infEvento);
        tpAmb = registro.tpAmb;
        cStat = registro.cStat;
        xMotivo = registro.xMotivo;
    };
    // A batch's answer may register none of its events; the answer to one event is its registration.
    if (grupo.Nome() == "retEnvEvento")
        std::ranges::for_each(grupo.Grupos("infEvento"), registrar);
    else
        registrar(processado ? partes.registro : CamposDoGrupo(grupo).Exigido("infEvento"));
    // After a true result retEvento has at least one entry, blank when the batch registered
    // nothing, so callers may take its front.
    if (retEvento.empty())
        retEvento.emplace_back();
    return true;
}

// Writes the event at `indice` alone. The list of alerts is emptied first and so speaks of this
// event only. The Id is made anew and stored in the lot, replacing one that was read or set
// before.
bool TEventoCTe::GerarXML(size_t indice)
{
    Gerador.ListaDeAlertas.clear();
    TInfEvento& evento = Evento.at(indice).InfEvento;
    evento.id = IdDoEvento(evento.tpEvento, evento.chCTe, evento.nSeqEvento);
    // Worked out once, because it serves twice: as cOrgao and, below, as the state whose time zone
    // dates the event. An EPEC is therefore dated in the zone of the authority that stands in.
    const int orgao = evento.Orgao();
    const auto campos = [&] {
        // Attributes belong to the start tag of infEvento, so this must come before the first
        // field.
        Gerador.wAtributo("Id", evento.id);
        // A short Id raises an alert but does not stop the writing; the caller has to look at the
        // alerts.
        if (evento.id.size() < kTamanhoDoId)
            Gerador.wAlerta({"EP04", "ID", "Identificador"}, "ID de Evento inválido");
        Gerador.wCampo(tcInt, "EP05", "cOrgao", 1, 2, Obrigatorio, orgao, "Órgão de recepção");
        EscreverAmbiente("EP06", evento.tpAmb);
        EscreverCNPJOuCPF("EP07", "EP07", evento.CNPJ);
        EscreverChave("EP08", kFamiliaCTe, evento.chCTe);
        // Layout 3.00 wants the offset after the time, as in 08:30:00-03:00. Any other value of
        // Versao ends at the seconds.
        const QString momento = Versao == "3.00"
                                    ? DataHoraComFuso(evento.dhEvento, CodigoParaUF(orgao), Gerador.Opcoes.TimeZoneConf)
                                    : evento.dhEvento.toString("yyyy-MM-ddTHH:mm:ss");
        Gerador.wCampo(tcStr, "EP09", "dhEvento", 1, 27, Obrigatorio, momento, "Data do evento");
        Gerador.wCampo(tcInt, "EP10", "tpEvento", 6, 6, Obrigatorio, evento.TipoEvento().toInt(), "Tipo do evento");
        Gerador.wCampo(tcInt, "EP11", "nSeqEvento", 1, 2, Obrigatorio, evento.nSeqEvento, "Sequência do evento");
        EscreverGrupo("detEvento", [&] {
            Gerador.wAtributo("versaoEvento", Versao);
            EscreverDetalhes(evento);
        });
    };
    return Escrever("eventoCTe", kFamiliaCTe, [&] { EscreverGrupo("infEvento", campos); });
}

// Writes what goes inside detEvento for the event's type. The order of the fields is that of the
// XML. A type without a case writes nothing, which leaves detEvento with its attribute alone.
void TEventoCTe::EscreverDetalhes(const TInfEvento& evento)
{
    const TDetEvento& detalhes = evento.detEvento;
    // Opens the type's group and writes the description, which comes first in every detail, before
    // handing over to the type's own fields.
    const auto descricao = [&](const char* grupo, const std::function<void()>& resto) {
        EscreverGrupo(grupo, [&] {
            const QString nome = ComoLido(detalhes.descEvento, evento.DescEvento());
            // The text's own length serves as both minimum and maximum, so either spelling fits:
            // Cancelamento is asked for with 12 and 12.
            const int tamanho = static_cast<int>(nome.size());
            Gerador.wCampo(tcStr, "EP02", "descEvento", tamanho, tamanho, Obrigatorio, nome, "Descrição do evento");
            resto();
        });
    };

    switch (evento.tpEvento) {
    case teCCe:
        descricao("evCCeCTe", [&] {
            // An event may carry several corrections, and each is a group of its own. With an
            // empty list only the description and the conditions of use are written.
            for (const TInfCorrecao& correcao : detalhes.infCorrecao) {
                EscreverGrupo("infCorrecao", [&] {
                    Gerador.wCampo(tcStr, "EP04", "grupoAlterado", 1, 20, Obrigatorio, correcao.grupoAlterado);
                    Gerador.wCampo(tcStr, "EP05", "campoAlterado", 1, 20, Obrigatorio, correcao.campoAlterado);
                    Gerador.wCampo(tcStr, "EP06", "valorAlterado", 1, 500, Obrigatorio, correcao.valorAlterado);
                    Gerador.wCampo(tcInt, "EP07", "nroItemAlterado", 2, 2, Opcional, correcao.nroItemAlterado);
                });
            }
            Gerador.wCampo(tcStr, "EP08", "xCondUso", 1, 5000, Obrigatorio, ComoLido(detalhes.xCondUso, kCondicaoDeUso),
                           "Condições de uso");
        });
        break;
    case teCancelamento:
        descricao("evCancCTe", [&] {
            Gerador.wCampo(tcStr, "EP03", "nProt", 15, 15, Obrigatorio, detalhes.nProt, "Número do protocolo");
            Gerador.wCampo(tcStr, "EP04", "xJust", 15, 255, Obrigatorio, detalhes.xJust, "Justificativa");
        });
        break;
    case teEPEC: descricao("evEPECCTe", [&] { EscreverEPEC(evento); }); break;
    case teMultiModal:
        descricao("evRegMultimodal", [&] {
            Gerador.wCampo(tcStr, "EP03", "xRegistro", 15, 1000, Obrigatorio, detalhes.xRegistro, "Registro");
            Gerador.wCampo(tcStr, "EP04", "nDoc", 1, 43, Opcional, detalhes.nDoc, "Documento");
        });
        break;
    case tePrestDesacordo:
        descricao("evPrestDesacordo", [&] {
            // A constant, not taken from the event: sending this type is itself the statement of
            // disagreement.
            Gerador.wCampo(tcStr, "EP03", "indDesacordoOper", 1, 1, Obrigatorio, "1", "Desacordo");
            Gerador.wCampo(tcStr, "EP04", "xObs", 15, 255, Obrigatorio, detalhes.xOBS, "Observação");
        });
        break;
    case teGTV:
        descricao("evGTV", [&] { std::ranges::for_each(detalhes.infGTV, [&](const TInfGTV& g) { EscreverGuia(g); }); });
        break;
    default: break;
    }
}

// Writes the fields of an EPEC in one of two forms. Version 3.00 adds vICMSST, tpCTe and dhEmi and
// names the taker's group toma4; any other version leaves those three out and uses toma04.
void TEventoCTe::EscreverEPEC(const TInfEvento& evento)
{
    const TDetEvento& detalhes = evento.detEvento;
    const bool v300 = Versao == "3.00";
    Gerador.wCampo(tcStr, "EP04", "xJust", 15, 255, Obrigatorio, detalhes.xJust, "Justificativa");
    Gerador.wCampo(tcDe2, "EP05", "vICMS", 1, 15, Obrigatorio, detalhes.vICMS, "Valor do ICMS");
    // Required only when the event read had the element, so that a 0.00 found there is written
    // back.
    if (v300)
        Gerador.wCampo(tcDe2, "EP05a", "vICMSST", 1, 15, ObrigatorioSe(detalhes.vICMSST.lido), detalhes.vICMSST.valor,
                       "Valor do ICMS ST");
    Gerador.wCampo(tcDe2, "EP06", "vTPrest", 1, 15, Obrigatorio, detalhes.vTPrest,
                   "Valor total da prestação do serviço");
    Gerador.wCampo(tcDe2, "EP07", "vCarga", 1, 15, Obrigatorio, detalhes.vCarga, "Valor total da mercadoria");
    EscreverGrupo(v300 ? "toma4" : "toma04", [&] {
        Gerador.wCampo(tcStr, "EP09", "toma", 1, 1, Obrigatorio, detalhes.toma, "Tomador do Serviço");
        Gerador.wCampo(tcStr, "EP10", "UF", 2, 2, Obrigatorio, detalhes.UF, "Sigla da UF");
        // An unknown state is still written as given and only reported; UFIni and UFFim below are
        // treated alike.
        if (!ValidarUF(detalhes.UF))
            Gerador.wAlerta({"EP10", "UF", "Sigla da UF"}, alerta::kInvalido);
        Gerador.wCampoCNPJCPF("EP11", "EP12", detalhes.CNPJCPF);
        // Left out when blank, since EscreverInscricao writes the field as required. It is checked
        // here in every case, whereas the parties of a guide follow ValidarInscricoes.
        if (!detalhes.IE.trimmed().isEmpty())
            EscreverInscricao("EP13", detalhes.IE, detalhes.UF, true);
    });
    Gerador.wCampo(tcStr, "EP14", "modal", 2, 2, Obrigatorio, detalhes.modal, "Tipo de Modal");
    Gerador.wCampo(tcStr, "EP15", "UFIni", 2, 2, Obrigatorio, detalhes.UFIni, "Sigla da UF");
    if (!ValidarUF(detalhes.UFIni))
        Gerador.wAlerta({"EP15", "UFIni", "Sigla da UF"}, alerta::kInvalido);
    Gerador.wCampo(tcStr, "EP16", "UFFim", 2, 2, Obrigatorio, detalhes.UFFim, "Sigla da UF");
    if (!ValidarUF(detalhes.UFFim))
        Gerador.wAlerta({"EP16", "UFFim", "Sigla da UF"}, alerta::kInvalido);
    if (v300) {
        Gerador.wCampo(tcStr, "EP17", "tpCTe", 1, 1, Obrigatorio, "0", "Tipo do Conhecimento");
        // The date and time take 19 characters and the offset 6, which makes the exact 25. The
        // zone is that of the taker's state, so detalhes.UF has to be filled.
        Gerador.wCampo(tcStr, "EP18", "dhEmi", 25, 25, Obrigatorio,
                       DataHoraComFuso(detalhes.dhEmi, detalhes.UF, Gerador.Opcoes.TimeZoneConf), "Data de emissão");
    }
}

// Writes one infGTV, called once for each guide of the event. The order of the calls is that of
// the elements, with the goods before the two parties and the vehicle after them.
void TEventoCTe::EscreverGuia(const TInfGTV& guia)
{
    EscreverGrupo("infGTV", [&] {
        Gerador.wCampo(tcStr, "EP04", "nDoc", 20, 20, Obrigatorio, guia.nDoc, "Número da GTV");
        Gerador.wCampo(tcStr, "EP05", "id", 20, 20, Obrigatorio, guia.id, "Identificador da GTV");
        Gerador.wCampo(tcStr, "EP06", "serie", 3, 3, Opcional, guia.serie, "Série");
        Gerador.wCampo(tcStr, "EP07", "subserie", 3, 3, Opcional, guia.subserie, "Subsérie");
        Gerador.wCampo(tcDat, "EP08", "dEmi", 10, 10, Obrigatorio, guia.dEmi, "Data de emissão");
        Gerador.wCampo(tcStr, "EP09", "nDV", 1, 1, Obrigatorio, guia.nDV, "Dígito verificador");
        Gerador.wCampo(tcDe4, "EP10", "qCarga", 1, 15, Obrigatorio, guia.qCarga, "Quantidade");
        for (const TInfEspecie& especie : guia.infEspecie) {
            EscreverGrupo("infEspecie", [&] {
                Gerador.wCampo(tcStr, "EP12", "tpEspecie", 1, 1, Obrigatorio, especie.tpEspecie, "Espécie");
                Gerador.wCampo(tcDe2, "EP13", "vEspecie", 1, 15, ObrigatorioSe(especie.vEspecie.lido),
                               especie.vEspecie.valor, "Valor");
            });
        }
        // The numbers are where each party's field codes begin: the sender has EP15 to EP19, the
        // receiver EP21 to EP25, and the plate goes on with EP26.
        EscreverParte("rem", 15, guia.rem);
        EscreverParte("dest", 21, guia.dest);
        Gerador.wCampo(tcStr, "EP26", "placa", 7, 7, Opcional, guia.placa, "Placa do Veículo");
        Gerador.wCampo(tcStr, "EP27", "UF", 2, 2, Opcional, guia.UF, "Sigla da UF");
        Gerador.wCampo(tcStr, "EP28", "RNTRC", 6, 8, Opcional, guia.RNTRC,
                       "Registro Nacional de Transportadores Rodoviários de Carga");
    });
}

// Serves sender and receiver alike; only the group's name and the first code differ.
void TEventoCTe::EscreverParte(const char* grupo, int id, const TInfRemDest& parte)
{
    // Makes a field's code from its distance to the first one: with 21, rotulo(3) is EP24, the
    // receiver's state.
    const auto rotulo = [id](int deslocamento) { return "EP" + QByteArray::number(id + deslocamento); };
    EscreverGrupo(grupo, [&] {
        Gerador.wCampoCNPJCPF(rotulo(0), rotulo(1), parte.CNPJCPF);
        if (!parte.IE.trimmed().isEmpty())
            EscreverInscricao(rotulo(2), parte.IE, parte.UF, ValidarInscricoes);
        Gerador.wCampo(tcStr, rotulo(3), "UF", 2, 2, Obrigatorio, parte.UF, "Sigla da UF");
        Gerador.wCampo(tcStr, rotulo(4), "xNome", 2, 60, Obrigatorio, parte.xNome, "Razão Social ou Nome");
    });
}

// Expects a registration that is not blank, which both callers make sure of. The check is made on
// the text as written, so punctuation in the original does not make it fail. A bad registration is
// written and reported by an alert.
void TEventoCTe::EscreverInscricao(QByteArrayView id, const QString& IE, const QString& UF, bool validar)
{
    const QString inscricao = Inscricao(IE);
    Gerador.wCampo(tcStr, id, "IE", 0, 14, Obrigatorio, inscricao, "Inscrição Estadual");
    if (validar && !IEValida(inscricao, UF))
        Gerador.wAlerta({id, "IE", "Inscrição Estadual"}, alerta::kInvalido);
}

// Correction letters are named by the lot, as in 12-cce.xml; cancellations and EPECs by the digits
// of the first event's key, so the lot must not be empty for them. Other types throw.
QString TEventoCTe::ObterNomeArquivo(TdfeTpEvento tipo) const
{
    switch (tipo) {
    case teCCe: return QString::number(idLote) + "-cce.xml";
    case teCancelamento: return SomenteNumeros(Evento.at(0).InfEvento.chCTe) + "-can-eve.xml";
    case teEPEC: return SomenteNumeros(Evento.at(0).InfEvento.chCTe) + "-ped-epec.xml";
    default: throw EventoCTeException("Obter nome do arquivo de Evento não Implementado!");
    }
}

bool TEventoCTe::LerXML(const QString& CaminhoArquivo)
{
    return LerXMLFromString(LerArquivo(CaminhoArquivo));
}

// Adds one event to the lot and returns whether the text also held an answer. Events already in
// the lot stay. XML is set before anything can be refused, so it holds the last text given even
// when the reading throws.
bool TEventoCTe::LerXMLFromString(const QByteArray& xml)
{
    XML = xml;
    TRetEventoCTe documento;
    // An event from outside passes the gate that a CT-e does.
    // A type that is not built here is refused at its place: read as another, it would be written back as that one.
    const dfe::DocumentoRecebido mensagem = dfe::LerMensagem(xml, kFamiliaCTe);
    // The schema check runs only when the caller has supplied a folder. It stands before the
    // reading, so a message that it refuses adds nothing to Evento.
    if (PastaDeSchemas) {
        dfe::ValidadorDeSchemas schemas;
        dfe::ValidarMensagemPeloSchema(mensagem, kFamiliaCTe, PastaDeSchemas(), schemas);
    }
    const TLeitor leitor(mensagem.Indexado());
    const bool comResposta = documento.Ler(leitor.Tudo());
    // Added only after the reading has succeeded; an exception before this point leaves the lot
    // without a half-filled entry.
    TEventoDoLote& item = Evento.emplace_back();
    item.InfEvento.id = documento.InfEvento.id;
    // Worked out from the type and the key, as in writing, and replaces the authority that the
    // text gave. It has to come before the copy below.
    documento.InfEvento.cOrgao = documento.InfEvento.Orgao();
    item.InfEvento = documento.InfEvento;
    item.InfEvento.versaoEvento = "2.00";
    // An entry of the lot has room for one registration, so only the first of an answer is kept.
    // The test is needed because a lone event brings none.
    if (!documento.retEvento.empty())
        item.RetInfEvento = documento.retEvento.front();
    return comResposta;
}

} // namespace velvora::cte
