// The municipal providers of the NFS-e: the text that names each one in the settings files, the XML layout family
// in which its documents are written and read, the version of that layout, and its profile: what it changes in its
// family's layout and requests, read where the rule applies:
//
//     TagGrupo = Prefixo3 + Perfil(Provedor).Raizes.Situacao;
#pragma once

#include "dfe/nfse/codigos.h"

#include <initializer_list>
#include <optional>
#include <span>

namespace velvora::nfse {

// clang-format off
enum TnfseProvedor : quint8 {
    proNenhum, proTiplan, proISSNET, proWebISS, proGINFES, proIssDSF, proProdemge, proAbaco, proBetha, proEquiplano,
    proISSIntel, proProdam, proGovBR, proRecife, proSimplISS, proThema, proRJ, proPublica, profintelISS, proDigifred,
    proBetim, proSaatri, proFISSLEX, proGoiania, proIssCuritiba, proBHISS, proNatal, proISSDigital, proISSe, pro4R,
    proGovDigital, proFiorilli, proCoplan, proProdata, proAgili, proVirtual, proPVH, proFreire, proLink3, proSpeedGov,
    proVitoria, proMitra, ProTecnos, proPronim, proActcon, proEL, proEgoverneISS, proSisPMJP, proSystemPro, proInfisc,
    proSalvador, proDBSeller, proLexsom, proABRASFv1, proABRASFv2, proNFSeBrasil, proTinus, proSJP, proCONAM,
    proEReceita, proGoverna, proNEAInformatica, proNotaInteligente, proSP, proPronimv2, proABase, proVersaTecnologia,
    proCIGA, proSiam, proAgiliv2, proBethav2, proActconv2, proInfiscv11, proFriburgo,
};
// clang-format on

/// The families of RPS and NFS-e layouts; loNone has no writer.
enum TLayOutXML : quint8 {
    loNone,
    loABRASFv1,
    loABRASFv2,
    loEGoverneISS,
    loEL,
    loEquiplano,
    loInfisc,
    loISSDSF,
    loGoverna,
    loSP,
    loCONAM,
    loAgili,
};

enum TVersaoNFSe : quint8 { ve100, ve110, ve200 };
CodigosEmOrdem<"1.00", "1.10", "2.00"> Codigos(TVersaoNFSe);

/// How the second layout writes Competencia from a note that holds one: as the text stands (19 characters, or
/// 10), or converted to a date, or to a date and time that may be left out.
enum class CompetenciaV2 : quint8 { Texto, Texto10, Data, DataHora };
/// And from a note that holds none: the RPS's issue date and time, left out when empty; its date; nothing.
enum class SemCompetenciaV2 : quint8 { DataHora, Data, Nenhuma };
/// The second layout's two discounts: the conditional first, the unconditional first, both always (in that order),
/// or the unconditional one alone and always.
enum class DescontosV2 : quint8 { CondicionadoPrimeiro, IncondicionadoPrimeiro, Sempre, SoIncondicionado };

/// Requests that a provider may lack, as flags of ProvedorNFSe::Ausentes: the generation from one request, the
/// synchronous batch, the situation of a batch, the consult of a batch, of the NFS-e of an RPS and of NFS-e, the
/// cancellation and the batch itself.
enum ServicoNFSe : quint8 {
    svGerar = 1,
    svSincrono = 2,
    svSituacao = 4,
    svConsultaDeLote = 8,
    svPorRps = 16,
    svConsultaDeNFSe = 32,
    svCancelamento = 64,
    svLote = 128,
};

/// The second layout's ISS rate: with four decimals or two, left out when zero or always written, or with four and
/// only for the Simples Nacional.
enum class AliquotaV2 : quint8 { De4Opcional, De4, De2Opcional, De2, De4NoSimples };

/// The fields that a provider of the second layout writes even when empty, as flags of PerfilV2::Obrigatorios: the
/// federal taxes, ValorIss, ResponsavelRetencao (whatever the ISS withheld), ItemListaServico, CodigoCnae,
/// CodigoTributacaoMunicipio, CodigoPais, MunicipioIncidencia and the intermediary's RazaoSocial.
enum CampoV2 : quint16 {
    cvImpostos = 1,
    cvValorIss = 2,
    cvResponsavelRetencao = 4,
    cvItemListaServico = 8,
    cvCodigoCnae = 16,
    cvCodigoTributacao = 32,
    cvCodigoPais = 64,
    cvMunicipioIncidencia = 128,
    cvRazaoDoIntermediario = 256,
};

/// Where the second layout's service goes: in Servico; as fintelISS's ListaServicos, the competence after it and
/// the totals in ValoresServico; as SystemPro's lines right in the declaration, with their federal taxes and the
/// withholding's holder, after the RPS's identification, which then has no Rps group, date nor status.
enum class ServicosV2 : quint8 { Servico, Lista, Itens };

/// ItemListaServico as it stands, as its digits alone, or without the leading zero of a five-character item.
enum class ItemV2 : quint8 { ComoEsta, SoDigitos, SemZeroInicial };

/// The RPS's Id in the second layout: its number and series; "rps", number and series; ISSDigital's key; "Rps" and
/// the number; none; Tecnos's "1", CNPJ and number in 16 digits; the number; "rps" and the number.
enum class IdDoRpsV2 : quint8 { NumeroESerie, rpsNumeroESerie, Chave, RpsNumero, Nenhum, Tecnos, Numero, rpsNumero };

/// The identifiers of the second layout's declaration and of its inner Rps: the RPS's on the declaration and "rps"
/// followed by it on the Rps; the declaration's alone; none; both present and empty; and the forms of one provider
/// each (Siam, ISSDigital, Tecnos).
enum class IdentificadoresV2 : quint8 { DeclaracaoERps, Declaracao, Nenhum, Vazios, Siam, ISSDigital, Tecnos };

/// Where the first layout writes OutrasInformacoes: nowhere, before Status, after Status, or after the replaced RPS.
enum class OutrasInformacoesV1 : quint8 { Nenhuma, AntesDoStatus, DepoisDoStatus, DepoisDoSubstituido };

/// The first layout's ISS rate: with four decimals, left out when zero or always written, or as a fraction (the
/// percentage over 100), or always but for the Simples Nacional; with two decimals, left out when zero, or as
/// hundredths of the percentage, always.
enum class AliquotaV1 : quint8 { De4Opcional, De4, Fracao, ForaDoSimples, De2Opcional, CentesimosDe2 };

/// The schema that the first layout's RPS names for its types: the provider file's, the sending service's, or none.
enum class TiposV1 : quint8 { DoArquivo, DoServico, Nenhum };

/// What a provider of the common model's first layout changes in it.
struct PerfilV1 {
    bool ContrucaoCivil = false;       ///< the work's group spelt as the model's schemas spell it
    bool ValoresSempre = false;        ///< the deduction, the federal taxes and the ISS written even when zero
    bool ItemSemPonto = false;         ///< ItemListaServico as its digits alone
    bool IssRetidoNoFim = false;       ///< ValorIssRetido after ValorLiquidoNfse
    bool CondicionadoPrimeiro = false; ///< DescontoCondicionado before DescontoIncondicionado
    OutrasInformacoesV1 OutrasInformacoes = OutrasInformacoesV1::Nenhuma;
    AliquotaV1 Aliquota = AliquotaV1::De4Opcional;
    bool OutrasRetencoesSempre = false; ///< OutrasRetencoes written even when zero
    bool BaseCalculoSempre = false;     ///< BaseCalculo written even when zero
    /// The provider's reduced RPS: no BaseCalculo, ValorLiquidoNfse, ItemListaServico, OptanteSimplesNacional nor
    /// IncentivadorCultural; the discounts, the CNAE, the taker's address complement, e-mail and phone always
    /// written; the municipal tax code before the CNAE; the RPS's number as its Id, and its notes' NumeroRps.
    bool RpsReduzido = false;
    /// Neither the CNAE nor the municipal tax code; the note's OutrasInformacoes as the service's
    /// InformacoesComplementares, after its description.
    bool ComplementaresNoServico = false;
    bool SemRegimeEspecial = false;            ///< RegimeEspecialTributacao never written
    bool MunicipioDaPrestacao = false;         ///< the service's municipality as MunicipioPrestacaoServico
    bool ItensServico = false;                 ///< the service's lines, up to ten, in ItensServico
    bool PrestadorEmCpfCnpj = false;           ///< the issuer's CNPJ written in a CpfCnpj group
    bool IdentificacaoDoTomadorSempre = false; ///< IdentificacaoTomador written even for a foreign or unnamed taker
    bool InscricaoEstadualDoTomador = false;   ///< the taker's identification carries its state registration
    bool CidadeEEstadoDoTomador = false;       ///< the taker's address names its city and state
    bool CondicaoPagamento = false;            ///< the RPS ends with its payment terms
    TiposV1 Tipos = TiposV1::DoArquivo;
    bool IdComPrefixoRps = false; ///< the RPS's Id is "RPS" and its number, not its number and series
    bool RpsSemAtributo = false;  ///< the Rps element carries no attribute of the writer's settings
};

/// What a provider of the common model's second layout changes in it.
struct PerfilV2 {
    bool DataSemHora = false; ///< Rps/DataEmissao as a date
    CompetenciaV2 Competencia = CompetenciaV2::Texto;
    SemCompetenciaV2 SemCompetencia = SemCompetenciaV2::DataHora;
    DescontosV2 Descontos = DescontosV2::CondicionadoPrimeiro;
    IdentificadoresV2 Identificadores = IdentificadoresV2::DeclaracaoERps;
    bool ValoresSempre = false; ///< every deduction, withholding and discount written, zero or not
    AliquotaV2 Aliquota = AliquotaV2::De4Opcional;
    quint16 Obrigatorios = 0; ///< the CampoV2 written even when empty
    ServicosV2 Servicos = ServicosV2::Servico;
    ItemV2 Item = ItemV2::ComoEsta;
    bool SemValorIss = false; ///< ValorIss written only where the values are always written, after the withholdings
    /// No IssRetido, ItemListaServico, CodigoCnae, ExigibilidadeISS, MunicipioIncidencia, OptanteSimplesNacional
    /// nor IncentivoFiscal; ResponsavelRetencao only where the row makes it mandatory.
    bool ServicoReduzido = false;
    /// The declaration and the service's fields wrapped in groups named for their types (tcDeclaracaoPrestacaoServico,
    /// tcDadosServico); IdCidade after the competence, BaseCalculo, the issuer's name, NaturezaOperacao and
    /// OutrasInformacoes written too.
    bool DeclaracaoAmpliada = false;
    bool TomadorServico = false; ///< the taker's group named TomadorServico
    /// The intermediary's Cpf and Cnpj both written, the one that does not apply empty, and its registration always.
    bool IntermediarioCompleto = false;
    bool SenhaNoPrestador = false; ///< the issuer carries the web password and secret phrase, never read back
    bool AmbienteNoFim = false;    ///< the declaration ends with Producao, the environment
    IdDoRpsV2 IdDoRps = IdDoRpsV2::NumeroESerie;
    bool TiposDoServico = false; ///< the RPS names the sending service's schema, in place of the shared types
    bool IdDoRpsNoLote = false;  ///< in a batch, the Rps element carries the RPS's number as its Id
    bool RpsSemAtributo = false; ///< the Rps element carries no attribute of the writer's settings
    bool SemDecimais = false;    ///< whole amounts written without decimals

    // What the provider's notes change in their reading.
    bool ValoresDaNota = false;       ///< the service's base, rate, ISS and net value are the note's ValoresNfse
    bool Exigibilidade = false;       ///< ExigibilidadeISS named Exigibilidade
    bool IssRetidoNoValorIss = false; ///< the withheld ISS is the note's ValorIss where withheld, not ValorIssRetido
    /// The issuer as the first version's: its CNPJ or CPF in CpfCnpj, its registration the service provider's too.
    bool PrestadorEmCpfCnpj = false;
};

/// The roots of a provider's requests, where they are not the common model's. A name may carry its prefix; the
/// provider's file gives the others theirs (Prefixo3, or Prefixo4 where the row says so).
struct RaizesNFSe {
    const char* Lote = "EnviarLoteRpsEnvio";
    const char* InfoDoLote = "LoteRps"; ///< the batch's signed group; none for a batch signed whole
    bool InfoPrefixada = true;          ///< InfoDoLote takes the request's prefix
    const char* Situacao = "ConsultarSituacaoLoteRpsEnvio";
    const char* ConsultaDeLote = "ConsultarLoteRpsEnvio";
    const char* PorRps = "ConsultarNfseRpsEnvio";
    /// None for the family's: the second layout's consult of the notes that the provider issued, or the first's.
    const char* ConsultaDeNFSe = nullptr;
    bool ConsultaDeNFSeNoPrefixo4 = false;
    const char* Cancelamento = "CancelarNfseEnvio";
    bool CancelamentoSemPrefixo = false;
    const char* Gerar = "GerarNfseEnvio";
    const char* InfoDoGerar = "Rps"; ///< the generation's signed group
    bool InfoDoGerarPrefixada = true;
    bool GerarAssinadoNoRps = false; ///< the generation's signature goes in its last RPS
    int RpsPorGeracao = 1;
};

/// What confirms a cancellation afterwards: the consult of the note's RPS, of the note itself, or none.
enum class ConsultaAposCancelamento : quint8 { PorRps, DaNFSe, Nenhuma };

/// The codes of a batch's situation: the common model's (1 not received, 2 not processed, 3 processed with errors, 4
/// processed), or 1 waiting and 2 refused, then 3 processed and 4 processed with warnings, or the other way round.
enum class SituacoesDoLote : quint8 { Modelo, ProcessadoEm3, ProcessadoEm4 };

/// The families of the providers' answers: the common model's, which every provider without a reader of its own
/// gives, and those that have one. A reader that has nothing of its own for a family reads it as the common model's.
enum class RespostasNFSe : quint8 {
    ABRASF,
    ISSDSF,
    Equiplano,
    EL,
    Infisc,
    NFSeBrasil,
    CONAM,
    Governa,
    SP,
    Friburgo,
    EGoverneISS
};

/// The identifier of a cancellation request: the common model's ("pedidoCancelamento_", the CNPJ, the municipal
/// registration and the note's number), none, "Cancelamento_NF" and the number, "CANC" and the number,
/// "Cancelamento_" and the CNPJ, the number alone, "2" with the CNPJ and the number in 16 digits, or "Sdt_cancelanfe".
enum class IdDoCancelamento : quint8 { Modelo, Nenhum, CancelamentoNF, CANC, Cancelamento, Numero, CnpjENumero, Sdt };

/// The notes that a request lists in the provider's own form: none, ISSDSF's Nota, Infisc's key and reason,
/// Governa's NotCan.
enum class NotasDoPedido : quint8 { Nenhuma, ISSDSF, Infisc, Governa };

/// The issue date of an NFS-e: a moment, a day, or day-first texts ("dd/MM/yyyy HH:mm:ss"), the RPS's day so too.
enum class DatasDaNota : quint8 { Momento, Dia, DiaPrimeiro };

/// How an RPS that is read gives its ISS rate: as the percentage that the model holds, as a fraction of one, or in
/// hundredths of a percent.
enum class AliquotaLida : quint8 { Percentual, Fracao, Centesimos };

/// What a provider changes in the transactions of its family and in the reading of their answers.
struct TransacoesNFSe {
    RespostasNFSe Respostas = RespostasNFSe::ABRASF;
    bool PrefixosNaResposta = false; ///< a loaded text of notes keeps its prefixes in each note's own text
    /// The elements that hold an NFS-e in a list answer, besides the common model's.
    const char* NotasNaLista[2] = {};
    bool MensagensSoltas = false;    ///< messages that stand outside a list are read as well
    bool LoteNaPrimeiraNota = false; ///< the answer's batch and protocol go to its first note, and a "0" refuses it

    // The batch.
    bool TotaisNoLote = false;            ///< the batch carries the notes' totals and the first note's taxes
    bool LoteComoTexto = false;           ///< the batch travels as the escaped text of one element, beside the session
    int LoteLimitadoAbaixoDe = 0;         ///< a batch of fewer RPS goes to the provider's limited reception
    bool NameSpaceVazioNoLote = false;    ///< the batch keeps its empty default namespaces, which its schema needs
    bool NotasNoRecibo = false;           ///< the receipt names the note that each RPS became
    bool AceitoPeloSucesso = false;       ///< the receipt's success flag, not its protocol, says the batch was taken
    bool MensagemRecusaLote = false;      ///< a receipt with any message refuses the batch
    bool SemSituacaoAposLote = false;     ///< a batch is not followed by the consult of its situation
    bool SemConsultaAposLote = false;     ///< nor by the consult of its notes
    bool SemConsultaAposSincrono = false; ///< a synchronous batch is not followed by the consult of its notes

    // The consults.
    bool ConsultasPorValor = false; ///< the batch's consult takes the bare protocol, the RPS's the bare number
    NotasDoPedido PorRpsDasNotas = NotasDoPedido::Nenhuma; ///< the RPS consult lists the component's notes

    // The RPS and the cancellation.
    const char* RpsAssinado = nullptr; ///< the element of the RPS that its signature covers, not its Inf
    bool RpsAssinadoPrefixado = false; ///< that element takes Prefixo4
    /// Why the layout has no XML signature of each RPS (no place for it, or no Id for it to refer to); none where
    /// it has one.
    const char* SemAssinaturaDoRps = nullptr;
    /// What the provider's published layout says of the requests' signatures, as ServicoNFSe flags: the requests
    /// that must carry one of their own, those that have no place for one, and those whose every RPS must carry its
    /// own. A request that the provider's [Assinar] would sign otherwise is refused before anything is built or sent.
    quint8 PedidoAssinado = 0;
    quint8 PedidoSemAssinatura = 0;
    quint8 PedidoComRpsAssinados = 0;
    bool SubstituicaoAssinada = false;  ///< the substitution must be signed, and so must each of its RPS
    bool AssinaturaPorDigest = false;   ///< the RPS and the cancellation carry the provider's digest of their keys
    bool CancelamentoAposANFSe = false; ///< a note's file holds its cancellation after it, not inside it
    IdDoCancelamento IdDoPedido = IdDoCancelamento::Modelo;
    bool SubstituicaoComIdDoModelo = false; ///< the substitution's request takes the model's identifier all the same
    NotasDoPedido NotasACancelar = NotasDoPedido::Nenhuma;
    bool CancelamentoInteiro = false;    ///< the cancellation is signed whole, not in its InfPedidoCancelamento
    bool CancelamentoEnvolto = false;    ///< the request goes round a Pedido without prefix, in the data's namespace
    bool MunicipioDoPrestador = false;   ///< the cancellation names the municipality of the provider's address
    int MunicipioDeTeste = 0;            ///< the municipality that the cancellation names in the test environment
    bool TransacaoDeTeste = false;       ///< the cancellation's Transacao says whether the note is a test one
    bool CancelamentoPorSucesso = false; ///< the cancellation's answer says Sucesso, with a message, and echoes nothing
    bool SucessoNoCodigo = false;        ///< the cancellation's success is the code that it echoes

    // What the provider's notes change in the reading of their common part.
    DatasDaNota Datas = DatasDaNota::Momento;
    bool CompetenciaComoMomento = false; ///< Competencia read as a date and time and kept in the model's form
    bool RecebimentoNaEmissao = false;   ///< the note's issue moment is its reception too
    bool IncentivoFiscal = false;        ///< IncentivadorCultural named IncentivoFiscal
    bool SemSubstituida = false;         ///< the note's NfseSubstituida is not read
    bool CanceladaComData = false;       ///< a note's cancellation group cancels it only with its moment
    bool ItemSemPonto = false;           ///< the service-list item is read and kept as its digits, with no dot
    AliquotaLida Aliquota = AliquotaLida::Percentual;
    bool DataHoraNoDanfse = false; ///< the DANFSe gives the note's issue moment with its time
};

/// The requests' families: each describes once every request that its providers send. A provider's row names its
/// family where it is not the one of its layout.
enum class FamiliaDePedidos : quint8 {
    DoLeiaute,
    ABRASF,
    NFSeBrasil,
    ISSDSF,
    Equiplano,
    Agili,
    EL,
    Infisc,
    CONAM,
    Governa,
    SP,
    EGoverneISS,
};

/// The batch identifier: the batch's number; "Lote", the issuer's CNPJ and registration and the number; Tecnos's
/// year, CNPJ and padded number; the RPS's number and series padded to 15; the number and the moment of sending.
enum class IdDoLote : quint8 { Numero, ComCnpjEIM, Tecnos, DoRps, ComHora };

/// How the cancellation of the common model names its note: by IdentificacaoNfse, or by the issuer's group beside
/// the note's number.
enum class FormaDoCancelamento : quint8 { IdentificacaoNfse, PrestadorENumero };

/// The group that a cancellation of the common model opens round the InfPedidoCancelamento that the generator
/// closes: the family's, Pedido with the request's prefix, without it, declaring the data's namespaces, none, or
/// Agili's PedidoCancelamento.
enum class PedidoDoCancelamento : quint8 { DaFamilia, Prefixado, SemPrefixo, ComNameSpace, Nenhum, DeAgili };
/// The identifier of the InfPedidoCancelamento: where the provider's file names one and the request has one, or
/// always, or always and in the common model's second namespace.
enum class IdNoCancelamento : quint8 { SeConfigurado, Sempre, SempreNoModelo };
/// The cancellation's root: the provider file's namespaces, none (it goes round the Pedido once signed), or
/// GINFES's and ISSNET's own.
enum class RaizDoCancelamento : quint8 { DoArquivo, Depois, Ginfes, ISSNET };

/// What a provider changes in the bodies of its family's requests.
struct PedidosNFSe {
    FamiliaDePedidos Familia = FamiliaDePedidos::DoLeiaute;
    const char* AtributoDeVersao = "versao"; ///< the name of the groups' version attribute
    bool NameSpaceNosGrupos = false;         ///< the data's namespace declared again on the inner groups
    const char* PrefixoDoIdDoLote = "";
    IdDoLote FormaDoIdDoLote = IdDoLote::Numero;
    bool LoteSemIdentificador = false;       ///< the batch carries no identifier attribute
    bool VersaoAntesDoIdentificador = false; ///< in the batch's attributes
    bool SemPrefixo3 = false;                ///< the outer groups carry no prefix, whatever the file says
    /// The ServicoNFSe whose issuer goes in a CpfCnpj group in the first layout version too (a bare Cnpj otherwise).
    quint8 CpfCnpjNaVersao1 = 0;
    bool RazaoSocialNoPrestador = false; ///< the consults' issuer carries its name
    bool SenhaNoPrestador = false;       ///< the consults' issuer carries the web password and secret phrase
    bool FaixaDeNFSe = false;            ///< the NFS-e consult names the note as a range of one
    bool PeriodoNaConsulta = true;       ///< the NFS-e consult carries the period
    bool MotivoDoCancelamento = false;   ///< the cancellation carries its reason
    FormaDoCancelamento Cancelamento = FormaDoCancelamento::IdentificacaoNfse;
    bool GerarEmLote = false; ///< the generation carries its RPS in a LoteRps, as a batch does
    /// The second layout's declaration as the provider's RPS names it and its requests carry it.
    const char* DeclaracaoDoRps = "InfDeclaracaoPrestacaoServico";
    bool IdNaDeclaracaoAssinada = false; ///< a signed declaration travels with the RPS's number as its Id
    quint8 RaizComXsi = 0;               ///< the ServicoNFSe whose root declares the schema instance namespace too
    quint8 NaOperacao = 0;               ///< the ServicoNFSe whose request goes inside a group named for it
    bool VersaoNaRaizSimples = false;    ///< a root in plain tags carries the layout's version
    PedidoDoCancelamento Pedido = PedidoDoCancelamento::DaFamilia;
    IdNoCancelamento IdNoPedido = IdNoCancelamento::SeConfigurado;
    RaizDoCancelamento RaizNoCancelamento = RaizDoCancelamento::DoArquivo;
    /// In the test environment, the text of the namespace that gives way to another.
    const char* TrechoDeProducao = nullptr;
    const char* TrechoDeTeste = nullptr;
    bool SemInscricaoEmTeste = false; ///< the test environment takes an issuer without a municipal registration

    // What the provider's list answers change in the notes that they bring.
    bool RpsPeloNumero = false;     ///< an NFS-e answers the note of its RPS's number, whatever series and kind
    bool LoteZeroSemRecibo = false; ///< an NFS-e of batch "0" is no receipt, and a reception on 0001-01-01 none
    bool ProtocoloDaNota = false;   ///< the answer's protocol is the one of its first NFS-e
    bool SucessoSoLido = false;     ///< an answer that could not be read is no success, whatever date it gave
    /// In the test environment, every RPS is answered as number 14 of series "UNICA".
    bool RpsUnicoEmTeste = false;
};

/// What a provider changes in its family's layout and requests. A rule that only some providers follow is a field
/// here, so that a provider that changes is one row; a field that a row leaves out is the family's default.
struct PerfilNFSe {
    quint8 Ausentes = 0;            ///< the ServicoNFSe that it lacks: their messages are empty
    bool SemVersaoNoPedido = false; ///< the batch and the consults' groups carry no version attribute
    /// The common model's request reshapes the provider's RPS, or signs another element of it, so that the RPS is
    /// signed apart and not where it travels.
    bool RpsRefeitoNoPedido = false;
    quint8 RaizSimples = 0; ///< the ServicoNFSe whose root opens in plain tags, with no namespace
    quint8 SemRaiz = 0;     ///< the ServicoNFSe whose whole request the generator writes, root included
    /// The namespace that the provider's published schemas give all its answers; an answer in another is refused.
    /// None where no schema here fixes one.
    const char* NameSpaceDasRespostas = nullptr;
    /// The provider's published schemas give each service's answer a namespace of its own: the request's, its
    /// "envio" turned to "resposta". An answer in another is refused.
    bool RespostaNoNameSpaceDoPedido = false;
    /// The prefix of the requests' root, whatever the provider's file says: the provider's requests open in the
    /// namespace of its schemas, and their elements are in none.
    const char* PrefixoDaRaiz = nullptr;
    /// The batch holds one NFS-e, and a writer's alert that the NFS-e cannot be valid stops it before sending.
    bool UmaNFSePorLote = false;
    bool AssinaturaDoLoteSemId = false; ///< the signature of a whole request carries no identifier
    bool LoteEmSessao = false;          ///< the batch goes inside a session opened for it and closed after it
    ConsultaAposCancelamento AposCancelamento = ConsultaAposCancelamento::PorRps;
    SituacoesDoLote Situacoes = SituacoesDoLote::Modelo;
    /// The data's namespace is the one that the provider's file names, without the service's schema after it.
    bool NameSpaceSemServico = false;
    /// The declaration that the data lose as they go into the envelope.
    const char* NameSpaceForaDoEnvelope = nullptr;
    /// The schema of the types that the cancellation declares, in place of the provider file's.
    const char* TiposDoCancelamento = nullptr;
    RaizesNFSe Raizes = {};
    PerfilV1 v1 = {};
    PerfilV2 v2 = {};
    // The transactions' rules and the answers' readers.
    TransacoesNFSe Transacoes = {};

    // The request generator's rules.
    PedidosNFSe Pedidos = {};

    constexpr bool Tem(ServicoNFSe servico) const { return (Ausentes & servico) == 0; }
};

/// A provider's row: its name, its layout and its profile.
struct ProvedorNFSe {
    TnfseProvedor valor;
    const char* texto; ///< as the settings files name it
    TLayOutXML leiaute;
    TVersaoNFSe versao;
    PerfilNFSe perfil = {};
};

/// All 74, in the order of the enumeration.
std::span<const ProvedorNFSe> Provedores();

/// Whole and without regard to case; "ISSFortaleza" is none (the city loader takes it for Ginfes).
std::optional<TnfseProvedor> ProcurarProvedor(QAnyStringView texto);
/// proNenhum for a text that names no provider.
TnfseProvedor StrToProvedor(QAnyStringView texto);

/// The provider's profile; proNenhum's for a value outside the table.
const PerfilNFSe& Perfil(TnfseProvedor provedor);

/// The family whose description the provider's requests follow.
FamiliaDePedidos FamiliaDosPedidos(TnfseProvedor provedor);

/// loNone and ve100 for a value outside the table.
TLayOutXML ProvedorToLayoutXML(TnfseProvedor provedor);
TVersaoNFSe ProvedorToVersaoNFSe(TnfseProvedor provedor);

/// Whether the layout's writer writes each RPS as the second layout's declaration, InfDeclaracaoPrestacaoServico,
/// whatever version the provider's file gives: the element that the RPS's signature covers and that its requests
/// carry. The other writers write the first layout's InfRps or an RPS of their family's own.
constexpr bool RpsNaDeclaracao(TLayOutXML leiaute)
{
    return leiaute == loABRASFv2 || leiaute == loAgili;
}

/// 1.0, 1.1 or 2.0.
double VersaoNFSeToDbl(TVersaoNFSe versao);

constexpr bool Entre(TnfseProvedor provedor, std::initializer_list<TnfseProvedor> provedores)
{
    for (const TnfseProvedor um : provedores)
        if (um == provedor)
            return true;
    return false;
}

} // namespace velvora::nfse
