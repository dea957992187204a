/*
 * Builds the RPS in the EL layout. GerarXml derives the identifier, stores it in the note and
 * opens the unprefixed root; GerarRps then writes the sections in a fixed order, and the signature
 * goes in before the root closes. EscritaEL only reads the note and sends every row through the
 * one Escrita, so what reaches the XML is decided by the order of calls. The free functions above
 * it prepare values whose form this layout sets: document kind, city name, fractional rate and
 * identifier.
 */
#include "dfe/nfse/escritores/el.h"

#include "dfe/municipios/municipios.h"
#include "dfe/nfse/escritores/escrita.h"

namespace velvora::nfse {
namespace {

/// "2" for a CNPJ, "1" for a CPF.
QString IndicacaoCpfCnpj(const QString& documento)
{
    // EhCnpj counts digits and asks for more than 11, so an empty or short document also gets "1".
    return EhCnpj(documento) ? "2" : "1";
}

/// The city's name as the address holds it or, when blank, as the table knows its code, in capitals.
QString NomeDoMunicipio(const TEndereco& endereco)
{
    // A name held by the address goes out as it stands, neither trimmed nor put in capitals; only
    // a blank one leads to the table.
    if (!endereco.xMunicipio.trimmed().isEmpty())
        return endereco.xMunicipio;
    // A code that is not a number becomes 0 in the lookup.
    const QString nome = municipios::CodIBGEToNomeMunicipio(endereco.CodigoMunicipio.trimmed().toInt());
    // Drops the last three characters of the table's name, so that a text like "Campinas/SP" would
    // give "CAMPINAS". An empty name stays empty, because QString::left returns the whole string
    // for a negative length.
    return nome.left(nome.size() - 3).toUpper();
}

/// A per cent rate as a fraction, with two to four decimals, as many as it needs: 5 gives 0.05, 2.5 gives 0.025.
QString Fracao(Currency porcento, char separador)
{
    // Four fixed decimals come first and the surplus zeros go afterwards. For 5 the text is
    // "0.0500"; the loop cuts it to "0.050" and then "0.05", where only the point and two decimals
    // remain and it stops.
    QString texto = QString::number((porcento / Currency(100)).ToDouble(), 'f', 4);
    while (texto.endsWith('0') && texto.size() - texto.indexOf('.') > 3)
        texto.chop(1);
    // The separator is swapped last, since the loop above finds the decimals by looking for the
    // point.
    return texto.replace('.', QChar(separador));
}

/// An RPS's identifier: its number's digits and its series, zero-filled on the left to 15 characters.
QString IdDoRps(const TIdentificacaoRps& rps)
{
    // Taking the rightmost 15 characters pads and cuts in one step: number 123 with series "A1"
    // gives "0000000000123A1". When number and series together exceed 15 characters, the leading
    // digits of the number are lost, not the series.
    return ("000000000000000" + SomenteNumeros(rps.Numero) + rps.Serie).right(15);
}

// Holds references to the writer and the note, so both must outlive it; GerarXml uses it as a
// temporary within one statement.
class EscritaEL {
public:
    EscritaEL(const Escrita& xml, const TNFSe& nota) : xml(xml), nota(nota) {}

    // Expects nota.InfID.ID to be filled already, as GerarXml does just before.
    void GerarRps() const;

private:
    void Campo(TdfeTipoCampo tipo, QByteArrayView id, QByteArrayView tag, int minimo, int maximo, Ocorrencia ocorrencia,
               const Valor& valor) const
    {
        xml.Campo(tipo, id, tag, minimo, maximo, ocorrencia, valor);
    }

    /// The rows of an address, with the IDs from `primeiro` on.
    void GerarEndereco(const TEndereco& endereco, int primeiro) const;
    // The telephone takes the ID `primeiro` and the e-mail the one after it.
    void GerarContato(const TContato& contato, int primeiro) const;
    void GerarDadosPrestador() const;
    void GerarDadosTomador() const;
    void GerarIntermediarioServico() const;
    void GerarServicos() const;
    void GerarValores() const;

    const Escrita& xml;
    const TNFSe& nota;
};

void EscritaEL::GerarRps() const
{
    Campo(tcStr, "#01", "Id", 1, 15, Obrigatorio, nota.InfID.ID);
    // Only the operation nature no2 gives "1"; all other values give "2".
    Campo(tcStr, "#02", "LocalPrestacao", 1, 1, Obrigatorio, nota.NaturezaOperacao == no2 ? "1" : "2");
    Campo(tcStr, "#03", "IssRetido", 1, 1, Obrigatorio, nota.Servico.Valores.IssRetido);
    xml.Campo(tcDatHor, "#04", "DataEmissao", 19, 19, Obrigatorio, nota.DataEmissao, "Data de emissão");
    xml.IdentificacaoRps(nota.IdentificacaoRps);
    GerarDadosPrestador();
    GerarDadosTomador();
    GerarIntermediarioServico();
    GerarServicos();
    GerarValores();
    // The replaced RPS is named by its identifier, formed as this one's.
    if (!nota.RpsSubstituido.Numero.isEmpty())
        xml.Grupo("RpsSubstituido",
                  [&] { Campo(tcStr, "#87", "Id", 13, 15, Obrigatorio, IdDoRps(nota.RpsSubstituido)); });
    Campo(tcStr, "#90", "Observacao", 1, 255, Opcional, nota.OutrasInformacoes);
    Campo(tcStr, "#91", "Status", 1, 1, Obrigatorio, nota.Status);
}

void EscritaEL::GerarEndereco(const TEndereco& endereco, int primeiro) const
{
    // The same nine rows serve provider and taker under different IDs: from 19 they run "#19" to
    // "#27", from 39 "#39" to "#47". The contact group that follows therefore starts at 28 or 48,
    // and a row added here would shift those starting numbers too.
    const auto id = [&](int passo) { return '#' + QByteArray::number(primeiro + passo); };
    xml.Grupo("Endereco", [&] {
        Campo(tcStr, id(0), "LogradouroTipo", 1, 125, Opcional, endereco.TipoLogradouro);
        Campo(tcStr, id(1), "Logradouro", 1, 125, Opcional, endereco.Endereco);
        Campo(tcStr, id(2), "LogradouroNumero", 1, 10, Opcional, endereco.Numero);
        Campo(tcStr, id(3), "LogradouroComplemento", 1, 60, Opcional, endereco.Complemento);
        Campo(tcStr, id(4), "Bairro", 1, 60, Opcional, endereco.Bairro);
        Campo(tcStr, id(5), "CodigoMunicipio", 7, 7, Opcional, SomenteNumeros(endereco.CodigoMunicipio));
        // This can be filled even if the address has no city name, because the name is then looked
        // up from the code written in the row above.
        Campo(tcStr, id(6), "Municipio", 1, 100, Opcional, NomeDoMunicipio(endereco));
        Campo(tcStr, id(7), "Uf", 2, 2, Opcional, endereco.UF);
        Campo(tcStr, id(8), "Cep", 8, 8, Opcional, SomenteNumeros(endereco.CEP));
    });
}

void EscritaEL::GerarContato(const TContato& contato, int primeiro) const
{
    xml.Grupo("Contato", [&] {
        Campo(tcStr, '#' + QByteArray::number(primeiro), "Telefone", 1, 11, Opcional, SomenteNumeros(contato.Telefone));
        Campo(tcStr, '#' + QByteArray::number(primeiro + 1), "Email", 1, 80, Obrigatorio, contato.Email);
    });
}

void EscritaEL::GerarDadosPrestador() const
{
    // The provider comes from two places in the note: document and municipal registration from
    // Prestador, names, address and contact from PrestadorServico.
    const TDadosPrestador& dados = nota.PrestadorServico;
    xml.Grupo("DadosPrestador", [&] {
        xml.Grupo("IdentificacaoPrestador", [&] {
            Campo(tcStr, "#10", "CpfCnpj", 11, 14, Obrigatorio, SomenteNumeros(nota.Prestador.Cnpj));
            Campo(tcStr, "#11", "IndicacaoCpfCnpj", 1, 1, Obrigatorio, "2");
            Campo(tcStr, "#12", "InscricaoMunicipal", 1, 15, Opcional, nota.Prestador.InscricaoMunicipal);
        });
        Campo(tcStr, "#13", "RazaoSocial", 1, 115, Opcional, dados.RazaoSocial);
        Campo(tcStr, "#14", "NomeFantasia", 1, 115, Opcional, dados.NomeFantasia);
        Campo(tcStr, "#15", "IncentivadorCultural", 1, 1, Obrigatorio, nota.IncentivadorCultural);
        Campo(tcStr, "#16", "OptanteSimplesNacional", 1, 1, Obrigatorio, nota.OptanteSimplesNacional);
        Campo(tcStr, "#17", "NaturezaOperacao", 1, 1, Obrigatorio, nota.NaturezaOperacao);
        Campo(tcStr, "#18", "RegimeEspecialTributacao", 1, 1, Opcional, nota.RegimeEspecialTributacao);
        GerarEndereco(dados.Endereco, 19);
        GerarContato(dados.Contato, 28);
    });
}

void EscritaEL::GerarDadosTomador() const
{
    const TDadosTomador& tomador = nota.Tomador;
    // Reduced to digits once, so that the number written and the indicator derived from it agree.
    const QString documento = SomenteNumeros(tomador.IdentificacaoTomador.CpfCnpj);
    xml.Grupo("DadosTomador", [&] {
        xml.Grupo("IdentificacaoTomador", [&] {
            Campo(tcStr, "#34", "CpfCnpj", 11, 14, Obrigatorio, documento);
            Campo(tcStr, "#35", "IndicacaoCpfCnpj", 1, 1, Obrigatorio, IndicacaoCpfCnpj(documento));
            Campo(tcStr, "#36", "InscricaoMunicipal", 1, 15, Opcional, tomador.IdentificacaoTomador.InscricaoMunicipal);
        });
        Campo(tcStr, "#37", "RazaoSocial", 1, 115, Opcional, tomador.RazaoSocial);
        Campo(tcStr, "#38", "NomeFantasia", 1, 115, Opcional, tomador.RazaoSocial);
        GerarEndereco(tomador.Endereco, 39);
        GerarContato(tomador.Contato, 48);
    });
}

void EscritaEL::GerarIntermediarioServico() const
{
    const TIdentificacaoIntermediarioServico& intermediario = nota.IntermediarioServico;
    // The group is left out only when both name and document are empty. Either one alone is enough
    // to write it, and the document row is then mandatory.
    if (intermediario.RazaoSocial.isEmpty() && intermediario.CpfCnpj.isEmpty())
        return;
    const QString documento = SomenteNumeros(intermediario.CpfCnpj);
    xml.Grupo("IdentificacaoIntermediario", [&] {
        Campo(tcStr, "#55", "RazaoSocial", 1, 115, Opcional, intermediario.RazaoSocial);
        Campo(tcStr, "#56", "CpfCnpj", 14, 14, Obrigatorio, documento);
        Campo(tcStr, "#57", "IndicacaoCpfCnpj", 1, 1, Obrigatorio, IndicacaoCpfCnpj(documento));
        Campo(tcStr, "#58", "InscricaoMunicipal", 1, 15, Opcional, intermediario.InscricaoMunicipal);
    });
}

void EscritaEL::GerarServicos() const
{
    const TDadosServico& servico = nota.Servico;
    // The rate is passed as text, already formatted by Fracao, so the generator's decimal
    // separator has to be fetched and put in here.
    const char separador = xml.Gerador().Opcoes.DecimalChar;
    xml.Grupo("Servicos", [&] {
        // One Servico for each item. The CNAE and the two service codes belong to the service as a
        // whole and are repeated in each, while quantity, description, rate and amounts are the
        // item's own. With no items the group is opened and closed with nothing inside.
        for (const TItemServicoCollectionItem& item : servico.ItemServico)
            xml.Grupo("Servico", [&] {
                Campo(tcStr, "#59", "CodigoCnae", 1, 7, Opcional, servico.CodigoCnae);
                Campo(tcStr, "#60", "CodigoServico116", 1, 5, Obrigatorio, servico.ItemListaServico);
                Campo(tcStr, "#61", "CodigoServicoMunicipal", 1, 20, Obrigatorio, servico.CodigoTributacaoMunicipio);
                Campo(tcInt, "#62", "Quantidade", 1, 5, Obrigatorio, item.Quantidade);
                Campo(tcStr, "#63", "Unidade", 1, 20, Obrigatorio, "UN");
                Campo(tcStr, "#64", "Descricao", 1, 255, Obrigatorio, item.Discriminacao);
                // Counted as a decimal field: the separator does not count.
                Campo(tcStr, "#65", "Aliquota", 2, 6, Obrigatorio, Fracao(item.Aliquota, separador));
                Campo(tcDe2, "#66", "ValorServico", 1, 15, Obrigatorio, item.ValorServicos);
                Campo(tcDe2, "#67", "ValorIssqn", 1, 15, Obrigatorio, item.ValorIss);
                Campo(tcDe2, "#68", "ValorDesconto", 1, 15, Opcional, item.ValorDeducoes);
            });
    });
}

void EscritaEL::GerarValores() const
{
    const TValores& valores = nota.Servico.Valores;
    xml.Grupo("Valores", [&] {
        Campo(tcDe2, "#70", "ValorServicos", 1, 15, Obrigatorio, valores.ValorServicos);
        Campo(tcDe2, "#71", "ValorDeducoes", 1, 15, Opcional, valores.ValorDeducoes);
        // The five taxes take "#72" to "#76" in the order PIS, COFINS, INSS, IR, CSLL, which is
        // why the next row is "#77". The last argument leaves out their descriptions.
        xml.ImpostosFederais(valores, Opcional, 72, true);
        Campo(tcDe2, "#77", "ValorIss", 1, 15, Opcional, valores.ValorIss);
        Campo(tcDe2, "#78", "ValorOutrasRetencoes", 1, 5, Opcional, valores.OutrasRetencoes);
        Campo(tcDe2, "#79", "ValorLiquidoNfse", 1, 15, Opcional, valores.ValorLiquidoNfse);
        Campo(tcDe2, "#80", "ValorIssRetido", 1, 15, Opcional, valores.ValorIssRetido);
    });
}

} // namespace

bool TNFSeW_EL::GerarXml()
{
    Comecar();
    Identificador = "Id";
    TNFSe& nota = Nota();
    // Stored in the note and not merely written, since GerarRps reads it back for the Id element;
    // it has to come before the writing starts.
    nota.InfID.ID = IdDoRps(nota.IdentificacaoRps);
    const Escrita xml(Gerador);
    xml.Raiz("Rps", {}, [&] {
        EscritaEL(xml, nota).GerarRps();
        // Called inside the group's body, so the signature lands before the closing tag of Rps.
        AnexarAssinatura();
    });
    return Terminar();
}

} // namespace velvora::nfse
