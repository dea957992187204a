/*
 * Turns a note and the print options into the texts and values that the printed form takes. The
 * constructor at the end calls one builder for each section; a builder reads the note without
 * changing it and returns its section by value, so no section depends on another. Texts that get a
 * mask are formatted first and cut to the field's length afterwards, so the lengths count the
 * mask's punctuation too. Building the parameters also loads the pictures that the options name.
 */
#include "dfe/nfse/print/dados_do_danfse.h"

#include "base/datas.h"
#include "base/documentos/formatar.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "dfe/chave.h"
#include "dfe/municipios/municipios.h"
#include "dfe/nfse/componente.h"
#include "dfe/print/formulario.h"

namespace velvora::nfse {

namespace {

/// The printed form's fields have fixed lengths.
QString Cortado(const QString& texto, qsizetype comprimento)
{
    // Keeps the beginning and returns a shorter text whole, so callers need no length check. The
    // length counts UTF-16 units, not bytes.
    return texto.left(comprimento);
}

/// A field that the note leaves empty prints empty, not as zeros in the mask.
QString Formatado(const QString& texto, const auto& formatar)
{
    // A text of blanks counts as empty too; any other reaches the formatter untrimmed.
    return texto.trimmed().isEmpty() ? QString() : formatar(texto);
}

// A code of 0 prints as "0", not as an empty field.
QString Pais(int codigo)
{
    return Cortado(QString::number(codigo), 4);
}

QString Valor(Decimal valor)
{
    return FormatarNumero(u"###,###,##0.00", valor);
}

// Two decimals as in Valor, but without grouping the thousands.
QString Taxa(Decimal valor)
{
    return FormatarNumero(u"0.00", valor);
}

IdentificacaoDoDANFSe Identificacao(const TNFSe& nota, const OpcoesDoDANFSe& opcoes)
{
    // The mask is applied only when the options ask for it, and before the cut, so its signs use
    // up part of the 16 characters.
    const auto numero = [&](const QString& texto) {
        return Cortado(opcoes.FormatarNumeroDocumentoNFSe ? dfe::FormatarNumeroDocumentoFiscalNFSe(texto) : texto, 16);
    };
    // The provider's profile, not the note, decides whether the issue date is printed with its
    // time.
    const bool comHora = Perfil(opcoes.Provedor).Transacoes.DataHoraNoDanfse;
    IdentificacaoDoDANFSe dados;
    // Number and series are joined with no separator, and the cut takes from the series first:
    // 123456789 and NFS give 123456789N.
    dados.id = Cortado(nota.IdentificacaoRps.Numero + nota.IdentificacaoRps.Serie, 10);
    dados.Numero = numero(nota.IdentificacaoRps.Numero);
    dados.Serie = Cortado(nota.IdentificacaoRps.Serie, 5);
    dados.Competencia = Cortado(nota.Competencia, 7);
    dados.NumeroNFSe = numero(nota.Numero);
    dados.NFSeSubstituida = numero(nota.NfseSubstituida);
    dados.DataEmissao = comHora ? FormatarDataHora(nota.DataEmissao) : FormatarData(nota.DataEmissao.date());
    // A provider's code of any length is what the taker types to check the note.
    dados.CodigoVerificacao = nota.CodigoVerificacao;
    return dados;
}

// A template because the provider's and the taker's sections are separate types with the same
// field names. It fills the address fields in place, and Numero here is the number in the street,
// not a document's.
template <class Dados>
void Localizar(Dados& dados, const TEndereco& endereco, const TContato& contato)
{
    dados.Endereco = Cortado(endereco.Endereco, 60);
    dados.Numero = Cortado(endereco.Numero, 60);
    dados.Complemento = Cortado(endereco.Complemento, 60);
    dados.Bairro = Cortado(endereco.Bairro, 60);
    dados.CodigoMunicipio = Cortado(endereco.CodigoMunicipio, 7);
    dados.UF = Cortado(endereco.UF, 2);
    // The 9 is the length of the masked text, not of the digits alone.
    dados.CEP = Cortado(Formatado(endereco.CEP, [](const QString& cep) { return FormatarCEP(cep); }), 9);
    dados.xMunicipio = Cortado(endereco.xMunicipio, 60);
    dados.CodigoPais = Pais(endereco.CodigoPais);
    dados.Telefone = Cortado(Formatado(contato.Telefone, [](const QString& fone) { return FormatarFone(fone); }), 15);
    dados.Email = Cortado(contato.Email, 60);
}

PrestadorDoDANFSe Prestador(const TDadosPrestador& prestador)
{
    const TIdentificacaoPrestador& id = prestador.IdentificacaoPrestador;
    PrestadorDoDANFSe dados;
    // The 14 digits of a CNPJ and the four signs of its mask make 18 characters, as in
    // 12.345.678/0001-95.
    dados.Cnpj = Cortado(Formatado(id.Cnpj, FormatarCNPJ), 18);
    dados.InscricaoMunicipal = Cortado(id.InscricaoMunicipal, 15);
    // The mask of a state registration depends on the state, which is taken from the provider's
    // own address; the UF there has to match the registration.
    dados.InscricaoEstadual = Cortado(
        Formatado(id.InscricaoEstadual, [&](const QString& ie) { return FormatarIE(ie, prestador.Endereco.UF); }), 15);
    dados.RazaoSocial = Cortado(prestador.RazaoSocial, 60);
    dados.NomeFantasia = Cortado(prestador.NomeFantasia, 60);
    Localizar(dados, prestador.Endereco, prestador.Contato);
    return dados;
}

// The document needs no Formatado, since FormatarCpfCnpj returns an empty text for an empty one by
// itself.
TomadorDoDANFSe Tomador(const TDadosTomador& tomador)
{
    const TIdentificacaoTomador& id = tomador.IdentificacaoTomador;
    TomadorDoDANFSe dados;
    dados.CpfCnpj = Cortado(FormatarCpfCnpj(id.CpfCnpj), 18);
    dados.InscricaoMunicipal = Cortado(id.InscricaoMunicipal, 15);
    // Printed as the note holds it, without the state's mask that the provider's registration
    // gets.
    dados.InscricaoEstadual = Cortado(id.InscricaoEstadual, 15);
    dados.RazaoSocial = Cortado(tomador.RazaoSocial, 60);
    Localizar(dados, tomador.Endereco, tomador.Contato);
    return dados;
}

// Puts a carriage return wherever the marker stands, in upper or lower case: with the marker ";"
// the text "a;b" becomes "a", a return and "b". The test for an empty marker is needed, because
// QString::replace with an empty search text would insert a return around every character. The
// text is taken by value, so the note keeps its markers.
QString ComQuebras(QString texto, const QString& marcador)
{
    if (!marcador.isEmpty())
        texto.replace(marcador, "\r", Qt::CaseInsensitive);
    return texto;
}

ServicosDoDANFSe Servicos(const TDadosServico& servico, const QString& quebra)
{
    const TValores& valores = servico.Valores;
    ServicosDoDANFSe dados;
    dados.ItemListaServico = Cortado(servico.ItemListaServico, 6);
    dados.CodigoCnae = Cortado(servico.CodigoCnae, 15);
    dados.CodigoTributacaoMunicipio = Cortado(servico.CodigoTributacaoMunicipio, 20);
    // The markers are replaced before the cut, so none is split at the limit, and a marker of four
    // characters uses only one of the 2000 places.
    dados.Discriminacao = Cortado(ComQuebras(servico.Discriminacao, quebra), 2000);
    dados.CodigoPais = Pais(servico.CodigoPais);
    dados.NumeroProcesso = Cortado(servico.NumeroProcesso, 10);
    dados.xItemListaServico = Cortado(servico.xItemListaServico, 300);
    dados.ResponsavelRetencao = ParaCodigo(servico.ResponsavelRetencao);
    dados.Descricao = Cortado(servico.Descricao, 80);
    // From here the amounts are handed over as values, whereas the item rows below carry theirs
    // already formatted as text.
    dados.ValorServicos = valores.ValorServicos;
    dados.ValorDeducoes = valores.ValorDeducoes;
    dados.ValorPis = valores.ValorPis;
    dados.ValorCofins = valores.ValorCofins;
    dados.ValorInss = valores.ValorInss;
    dados.ValorIr = valores.ValorIr;
    dados.ValorCsll = valores.ValorCsll;
    // The form gets the first letter of the description, not the code that ResponsavelRetencao
    // gets above.
    dados.IssRetido = SituacaoTributariaDescricao(valores.IssRetido).left(1);
    dados.ValorIss = valores.ValorIss;
    dados.OutrasRetencoes = valores.OutrasRetencoes;
    dados.BaseCalculo = valores.BaseCalculo;
    dados.Aliquota = valores.Aliquota;
    dados.ValorLiquidoNfse = valores.ValorLiquidoNfse;
    dados.ValorIssRetido = valores.ValorIssRetido;
    dados.DescontoCondicionado = valores.DescontoCondicionado;
    dados.DescontoIncondicionado = valores.DescontoIncondicionado;
    return dados;
}

std::vector<ItemDoDANFSe> Itens(const std::vector<TItemServicoCollectionItem>& itens)
{
    std::vector<ItemDoDANFSe> linhas;
    for (const TItemServicoCollectionItem& item : itens) {
        // Designated initializers must follow the order in which ItemDoDANFSe declares its fields,
        // so moving a field there means moving it here.
        linhas.push_back({
            .DiscriminacaoServico = Cortado(item.Descricao, 256),
            .Quantidade = Cortado(FormatarNumero(u"0.####", item.Quantidade), 10),
            .ValorUnitario = Valor(item.ValorUnitario),
            .ValorTotal = Valor(item.ValorTotal),
            .Tributavel = ParaCodigo(item.Tributavel),
            .Unidade = Cortado(item.Unidade, 3),
            .Aliquota = Taxa(item.Aliquota),
            .AliquotaISSST = Taxa(item.AlicotaISSST),
            .ValorISSST = Taxa(item.ValorISSST),
            .DescontoIncondicionado = Taxa(item.DescontoIncondicionado),
        });
    }
    // Short lists are filled up with blank rows, so a note without items still gives
    // kLinhasDeItens of them. The test protects longer lists, which resize would otherwise cut
    // down to that number.
    if (linhas.size() < DadosDoDANFSe::kLinhasDeItens)
        linhas.resize(DadosDoDANFSe::kLinhasDeItens);
    return linhas;
}

/// The tax is due where the note says, and else where the service was rendered.
QString MunicipioIncidencia(const TDadosServico& servico)
{
    // Zero means that the note names no place for the tax. With 0 there and "3550308" as the
    // service's municipality, the lookup gets 3550308; a text that is not a number makes it 0.
    const int codigo = servico.MunicipioIncidencia != 0 ? servico.MunicipioIncidencia
                                                        : LerInteiro(servico.CodigoMunicipio).value_or(0);
    return Cortado(municipios::CodIBGEToNomeMunicipio(int(codigo)), 60);
}

// Gathers what belongs to no other section: the tax situation in words, the works data, the
// pictures and the texts from the options.
ParametrosDoDANFSe Parametros(const TNFSe& nota, const OpcoesDoDANFSe& opcoes)
{
    ParametrosDoDANFSe dados;
    dados.ExigibilidadeISS = Cortado(ExigibilidadeISSDescricao(nota.Servico.ExigibilidadeISS), 60);
    dados.CodigoMunicipio = Cortado(nota.Servico.CodigoMunicipio, 60);
    dados.MunicipioIncidencia = MunicipioIncidencia(nota.Servico);
    dados.OutrasInformacoes = Cortado(nota.OutrasInformacoes, 500);
    dados.CodigoObra = Cortado(nota.ConstrucaoCivil.CodigoObra, 60);
    dados.Art = Cortado(nota.ConstrucaoCivil.Art, 60);

    // "0" says that the picture fills its box.
    const QString expandido = opcoes.ExpandirLogoMarca ? "0" : "1";
    // The one option governs both pictures, the city hall's here and the provider's below.
    dados.LogoPrefExpandido = expandido;
    // Without a path, the picture's fields keep their defaults. The load uses the whole path,
    // while the form is given at most 256 characters of it.
    if (!opcoes.Logo.isEmpty()) {
        dados.imgPrefeitura = Cortado(opcoes.Logo, 256);
        dados.LogoPrefCarregado = dfe::formulario::CarregarImagem(opcoes.Logo);
    }
    dados.Nome_Prefeitura = Cortado(opcoes.Prefeitura, 256);
    dados.LogoExpandido = expandido;
    if (!opcoes.PrestLogo.isEmpty()) {
        dados.Imagem = Cortado(opcoes.PrestLogo, 256);
        dados.LogoCarregado = dfe::formulario::CarregarImagem(opcoes.PrestLogo);
    }

    // Stays empty unless the note is marked as cancelled, so it can be set for every note.
    dados.Mensagem0 = nota.Cancelada == snSim ? "NFSe CANCELADA" : "";
    dados.Sistema = Cortado(opcoes.Sistema.isEmpty() ? "Emitido pelo Velvora" : opcoes.Sistema, 150);
    dados.Usuario = Cortado(opcoes.Usuario, 50);
    dados.Site = Cortado(opcoes.Site, 50);
    dados.NaturezaOperacao = Cortado(NaturezaOperacaoDescricao(nota.NaturezaOperacao), 50);
    dados.RegimeEspecialTributacao = Cortado(RegimeEspecialTributacaoDescricao(nota.RegimeEspecialTributacao), 50);
    dados.OptanteSimplesNacional = SimNaoDescricao(nota.OptanteSimplesNacional);
    dados.IncentivadorCultural = SimNaoDescricao(nota.IncentivadorCultural);
    return dados;
}

// The texts are only cut, with no mask, so the CNPJ prints with or without punctuation as the note
// has it. TipoFrete is the enumerator's number, so renumbering that enum would change what the
// form receives.
TransportadoraDoDANFSe Transportadora(const TDadosTransportadora& transportadora)
{
    return {
        .Cnpj = Cortado(transportadora.xCpfCnpjTrans, 18),
        .InscicaoEstadual = Cortado(transportadora.xInscEstTrans, 15),
        .RazaoSocial = Cortado(transportadora.xNomeTrans, 60),
        .Placa = Cortado(transportadora.xPlacaTrans, 7),
        .Endereco = Cortado(transportadora.xEndTrans, 60),
        .CodigoMunicipio = transportadora.cMunTrans,
        .NomeMunicipio = Cortado(transportadora.xMunTrans, 60),
        .Sigla = Cortado(transportadora.xUFTrans, 2),
        .BacenPais = transportadora.cPaisTrans,
        .NomePais = Cortado(transportadora.xPaisTrans, 60),
        .TipoFrete = int(transportadora.vTipoFreteTrans),
    };
}

// The options object may have no component linked. The marker is then empty, which ComQuebras
// takes as nothing to replace.
QString MarcadorDeQuebra(const TVEVaNFSeDANFSeClass& opcoes)
{
    const TVEVaNFSe* componente = opcoes.VEVaNFSe();
    return componente ? componente->Configuracoes.Geral.ConfigGeral.QuebradeLinha : QString();
}

} // namespace

// The nfse:: prefix is needed because inside the class the members hide the builder functions of
// the same names; Itens has no such member and goes without it.
DadosDoDANFSe::DadosDoDANFSe(const TNFSe& nota, const TVEVaNFSeDANFSeClass& opcoes)
    : Identificacao(nfse::Identificacao(nota, opcoes)), Prestador(nfse::Prestador(nota.PrestadorServico)),
      Tomador(nfse::Tomador(nota.Tomador)), Servicos(nfse::Servicos(nota.Servico, MarcadorDeQuebra(opcoes))),
      ItensServico(Itens(nota.Servico.ItemServico)), Parametros(nfse::Parametros(nota, opcoes)),
      Transportadora(nfse::Transportadora(nota.Transportadora))
{
}

// Decides by the count of digits, so punctuation in the input does not matter: 123.456.789-01 has
// 11 and is formatted as a CPF, 12.345.678/0001-95 has 14 and is formatted as a CNPJ. Anything
// with 11 digits or fewer takes the CPF branch, and the formatter gets the text as it came, not
// the bare digits.
QString FormatarCpfCnpj(const QString& documento)
{
    if (documento.isEmpty())
        return {};
    return SomenteNumeros(documento).size() > 11 ? FormatarCNPJ(documento) : FormatarCPF(documento);
}

} // namespace velvora::nfse
