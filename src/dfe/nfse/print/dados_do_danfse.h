// What a DANFSe prints, in seven groups filled from one note and the layout's options. Every text is cut to the
// length that its field has in the printed form; amounts stay amounts. A layout reads these groups and nothing else.
#pragma once

#include "dfe/nfse/danfse.h"
#include "dfe/nfse/nfse.h"

#include <QImage>

namespace velvora::nfse {

struct IdentificacaoDoDANFSe {
    QString id, Numero, Serie, Tipo, Competencia, NumeroNFSe, NFSeSubstituida, DataEmissao, CodigoVerificacao;
};

/// The business that rendered the service.
struct PrestadorDoDANFSe {
    QString Cnpj, InscricaoMunicipal, InscricaoEstadual, RazaoSocial, NomeFantasia;
    QString Endereco, Numero, Complemento, Bairro, CodigoMunicipio, UF, CEP, xMunicipio, CodigoPais;
    QString Telefone, Email;
};

struct TomadorDoDANFSe {
    QString CpfCnpj, InscricaoMunicipal, InscricaoEstadual, RazaoSocial, NomeFantasia;
    QString Endereco, Numero, Complemento, Bairro, CodigoMunicipio, UF, CEP, xMunicipio, CodigoPais;
    QString Telefone, Email;
};

struct ServicosDoDANFSe {
    QString ItemListaServico, CodigoCnae, CodigoTributacaoMunicipio;
    QString Discriminacao; ///< with a line break for each of the provider's markers
    QString CodigoPais, NumeroProcesso, xItemListaServico, ResponsavelRetencao, Descricao;
    Currency ValorServicos, ValorDeducoes, ValorPis, ValorCofins, ValorInss, ValorIr, ValorCsll;
    QString IssRetido;
    Currency ValorIss, OutrasRetencoes, BaseCalculo, Aliquota, ValorLiquidoNfse, ValorIssRetido, DescontoCondicionado,
        DescontoIncondicionado;
    Currency TotalNota;
};

/// A line of the service table; the blank ones that fill the table up have every text empty.
struct ItemDoDANFSe {
    QString DiscriminacaoServico, Quantidade, ValorUnitario, ValorTotal, Tributavel, Unidade, Aliquota, AliquotaISSST,
        ValorISSST, DescontoIncondicionado;
};

struct ParametrosDoDANFSe {
    QString ExigibilidadeISS, CodigoMunicipio;
    QString MunicipioIncidencia; ///< "São Paulo/SP": where the tax is due
    QString OutrasInformacoes, CodigoObra, Art;
    QString Imagem, LogoExpandido; ///< the provider's picture as set, and "0" when it is expanded
    QImage LogoCarregado;
    QString imgPrefeitura, LogoPrefExpandido;
    QImage LogoPrefCarregado;
    QString Nome_Prefeitura;
    QString Mensagem0; ///< "NFSe CANCELADA" across a cancelled note
    QString Sistema, Usuario, Site;
    QString NaturezaOperacao, RegimeEspecialTributacao, OptanteSimplesNacional, IncentivadorCultural;
};

struct TransportadoraDoDANFSe {
    QString Cnpj, InscicaoEstadual, RazaoSocial, Placa, Endereco;
    int CodigoMunicipio = 0;
    QString NomeMunicipio, Sigla;
    int BacenPais = 0;
    QString NomePais;
    int TipoFrete = 0;
};

struct DadosDoDANFSe {
    /// The line-break marker of the service's description is the component's, when one is linked.
    DadosDoDANFSe(const TNFSe& nota, const TVEVaNFSeDANFSeClass& opcoes);

    static constexpr int kLinhasDeItens = 12; ///< the table is filled up to this many lines

    IdentificacaoDoDANFSe Identificacao;
    PrestadorDoDANFSe Prestador;
    TomadorDoDANFSe Tomador;
    ServicosDoDANFSe Servicos;
    std::vector<ItemDoDANFSe> ItensServico;
    ParametrosDoDANFSe Parametros;
    TransportadoraDoDANFSe Transportadora;
};

/// A CNPJ for more than 11 digits, else a CPF; empty for an empty text.
QString FormatarCpfCnpj(const QString& documento);

} // namespace velvora::nfse
