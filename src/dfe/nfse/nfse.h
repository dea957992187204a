// One municipal service invoice as the system holds it: the RPS that the business issues and, once the city's
// provider has answered, the NFS-e issued for it. One model serves every layout family; many fields are written or
// read by one family only, as their comments say. A new TNFSe holds the defaults that the layouts expect.
#pragma once

#include "dfe/nfse/partes.h"

#include <vector>

namespace velvora::nfse {

struct TIdentificacaoRps {
    QString Numero, Serie;
    TnfseTipoRPS Tipo = trRPS;
};

struct TValores {
    Currency ValorServicos, ValorDeducoes, ValorPis, ValorCofins, ValorInss, ValorIr, ValorCsll;
    TnfseSituacaoTributaria IssRetido = stNormal;
    Currency ValorIss, OutrasRetencoes, BaseCalculo;
    Currency Aliquota; ///< the ISS rate
    Currency AliquotaPis, AliquotaCofins, AliquotaInss, AliquotaIr, AliquotaCsll;
    Currency ValorLiquidoNfse, ValorIssRetido, DescontoCondicionado, DescontoIncondicionado;
    QString JustificativaDeducao;
    // Governa only.
    Currency valorOutrasRetencoes;
    QString DescricaoOutrasRetencoes;
    Currency ValorRepasse;
};

/// One line of the service. The fields beginning with p are withholding rates and those beginning with vBC their
/// bases (Infisc layouts).
struct TItemServicoCollectionItem {
    QString Descricao;
    Currency Quantidade, ValorUnitario, ValorTotal, Aliquota, ValorIss, BaseCalculo, ValorDeducoes, ValorServicos;
    Currency DescontoCondicionado, DescontoIncondicionado;
    QString Discriminacao;
    TnfseSimNao Tributavel = snSim;
    Currency ValorCsll, ValorPis, ValorCofins, ValorInss, ValorIr;
    QString Codigo;
    QString CodServ;   ///< the city's code of the service
    QString CodLCServ; ///< the line's sub-item of the federal list
    QString Unidade = "UN";
    Currency AlicotaISSST; ///< the rate of the substitute ISS
    Currency ValorISSST, pRetIR, vBCCSLL, pRetINSS, vBCINSS, vBCPISPASEP, vBCCOFINS, vBCRetIR, pRetCSLL;
    Currency vDed; ///< a deduction
    Currency pRetPISPASEP, pRetCOFINS;
    Currency vRed; ///< a reduction of the base
};

/// A deduction, in the ISSDSF layout.
struct TDeducaoCollectionItem {
    TnfseDeducaoPor DeducaoPor = dpNenhum;
    TnfseTipoDeducao TipoDeducao = tdNenhum;
    QString CpfCnpjReferencia, NumeroNFReferencia;
    Currency ValorTotalReferencia, PercentualDeduzir, ValorDeduzir;
};

struct TDadosServico {
    TValores Valores;
    QString ItemListaServico; ///< of the federal list, as "14.01"
    QString CodigoCnae;
    QString CodigoTributacaoMunicipio;
    QString Discriminacao;   ///< ";" breaks a line
    QString CodigoMunicipio; ///< IBGE code of the city where the service is rendered
    int CodigoPais = 0;
    TnfseExigibilidadeISS ExigibilidadeISS = exiExigivel;
    int MunicipioIncidencia = 0; ///< IBGE code of the city where the tax is due
    QString NumeroProcesso;
    QString xItemListaServico; ///< the sub-item's description
    std::vector<TItemServicoCollectionItem> ItemServico;
    TnfseResponsavelRetencao ResponsavelRetencao = ptTomador;
    QString Descricao;
    std::vector<TDeducaoCollectionItem> Deducao;
    TOperacao Operacao = toSemDeducao;
    TTributacao Tributacao = ttIsentaISS;
    QString UFPrestacao;
    Currency ValorCargaTributaria, PercentualCargaTributaria;
    QString FonteCargaTributaria;
};

struct TIdentificacaoPrestador {
    QString Cnpj, InscricaoMunicipal;
    QString Senha, FraseSecreta; ///< at the city's portal, for the layouts that send them
    int cUF = 0;                 ///< IBGE code of the state
    QString InscricaoEstadual;
    QString ChaveAcesso; ///< at the city's portal
};

struct TEndereco {
    QString TipoLogradouro, Endereco, Numero, Complemento, TipoBairro, Bairro;
    QString CodigoMunicipio; ///< IBGE
    QString UF;              ///< "EX" abroad
    QString CEP, xMunicipio;
    int CodigoPais = 0;
    QString xPais;
};

struct TContato {
    QString Telefone, Email;
};

/// The provider as the NFS-e shows it.
struct TDadosPrestador {
    TIdentificacaoPrestador IdentificacaoPrestador;
    QString RazaoSocial, NomeFantasia;
    TEndereco Endereco;
    TContato Contato;
};

struct TIdentificacaoTomador {
    QString CpfCnpj, InscricaoMunicipal, InscricaoEstadual;
    QString DocTomadorEstrangeiro;
};

struct TDadosTomador {
    TIdentificacaoTomador IdentificacaoTomador;
    QString RazaoSocial;
    TEndereco Endereco;
    TContato Contato;
};

struct TIdentificacaoIntermediarioServico {
    QString RazaoSocial, CpfCnpj, InscricaoMunicipal;
    TnfseSituacaoTributaria IssRetido = stRetencao;
    QString EMail;
};

struct TIdentificacaoOrgaoGerador {
    QString CodigoMunicipio, Uf;
};

struct TValoresNfse {
    Currency BaseCalculo, Aliquota, ValorIss, ValorLiquidoNfse;
};

struct TDadosConstrucaoCivil {
    QString CodigoObra;
    QString Art; ///< the note of technical responsibility
    QString LogradouroObra, ComplementoObra, NumeroObra, BairroObra, CEPObra, CodigoMunicipioObra, UFObra;
    int CodigoPaisObra = 0;
    QString xPaisObra;
    QString nCei, nProj, nMatri; ///< registration numbers of the work
};

struct TParcelasCollectionItem {
    int Parcela = 0;
    QDateTime DataVencimento;
    Currency Valor;
};

struct TCondicaoPagamento {
    TnfseCondicaoPagamento Condicao = cpAVista;
    int QtdParcela = 0;
    std::vector<TParcelasCollectionItem> Parcelas;
};

struct TemailCollectionItem {
    QString emailCC;
};

/// The carrier, in the Infisc layouts.
struct TDadosTransportadora {
    QString xNomeTrans, xCpfCnpjTrans, xInscEstTrans, xPlacaTrans, xEndTrans;
    int cMunTrans = 0;
    QString xMunTrans, xUFTrans;
    int cPaisTrans = 0;
    QString xPaisTrans;
    TnfseFrete vTipoFreteTrans = tfPrestador;
};

struct TNFSe {
    QString NomeArq; ///< the file the note was loaded from
    TInfID InfID;    ///< set by the writers
    TIdentificacaoRps IdentificacaoRps;
    QDateTime DataEmissao;    ///< of the RPS, or of the NFS-e when read from an answer
    QDateTime DataEmissaoRps; ///< of the RPS, when an NFS-e carries both
    TnfseNaturezaOperacao NaturezaOperacao = no1;
    TnfseRegimeEspecialTributacao RegimeEspecialTributacao = retNenhum;
    TnfseSimNao OptanteSimplesNacional = snNao;
    QDateTime DataOptanteSimplesNacional;                                            ///< CONAM
    TnfseLogradouroLocalPrestacaoServico LogradouLocalPrestacaoServico = llpTomador; ///< CONAM
    TnfseSimNao IncentivadorCultural = snNao;
    TnfseSimNao Producao = snSim;
    TnfseStatusRPS Status = srNormal;
    TIdentificacaoRps RpsSubstituido;
    QString SeriePrestacao; ///< ISSDSF and Infisc
    TDadosServico Servico;
    TIdentificacaoPrestador Prestador; ///< the business that issues the note
    TDadosTomador Tomador;
    TIdentificacaoIntermediarioServico IntermediarioServico;
    TDadosConstrucaoCivil ConstrucaoCivil;
    TnfseSimNao DeducaoMateriais = snSim;
    TCondicaoPagamento CondicaoPagamento;
    QString Numero; ///< of the issued NFS-e
    QString CodigoVerificacao;
    QString Competencia;
    QString NfseSubstituida; ///< the number of the note this one replaced
    QString OutrasInformacoes;
    Currency ValorCredito;
    TDadosPrestador PrestadorServico;
    TIdentificacaoOrgaoGerador OrgaoGerador;
    TValoresNfse ValoresNfse;
    QString Autenticador;
    QString Link; ///< to the note on the provider's site
    TSignature signature;
    QString NumeroLote, Protocolo;
    QDateTime dhRecebimento;
    QString Situacao;
    QByteArray XML; ///< as read
    TConfirmacaoCancelamento NfseCancelamento;
    QString NfseSubstituidora; ///< the number of the note that replaced this one
    QString MotivoCancelamento;
    QString ChaveNFSe; ///< Infisc
    TnfseTEmissao TipoEmissao = teNormalNFSe;
    TnfseTEmpreitadaGlobal EmpreitadaGlobal = EgOutros;
    QString ModeloNFSe = "55";
    TnfseSimNao Cancelada = snNao;
    TDadosTransportadora Transportadora;
    TnfseCanhoto Canhoto = tcNenhum;
    std::vector<TemailCollectionItem> email; ///< the taker's further addresses (CONAM)
    QString TipoRecolhimento;                ///< ISSDSF and Governa
    TnfseRegRec RegRec = regNenhum;
    TnfseFrmRec FrmRec = frmNenhum;
    TnfseTTributacaoRPS TipoTributacaoRPS = ttTribnoMun; ///< SP
    QString Assinatura;                                  ///< the SP layout's signature of each RPS
};

} // namespace velvora::nfse
