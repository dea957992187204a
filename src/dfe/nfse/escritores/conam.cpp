/*
 * Writes one RPS as a flat Reg20Item. GerarXml clears the previous result and hands the note to a
 * temporary EscritaCONAM, which formats amounts, dates and names as text before passing them on,
 * then adds a Reg30 group when a federal rate is above zero. The count and sum of that group go
 * back into the writer's public fields, where the caller can read them after the call. No root,
 * namespace or signature is written here.
 */
#include "dfe/nfse/escritores/conam.h"

#include "base/datas.h"
#include "base/numeros.h"
#include "dfe/nfse/escritores/escrita.h"

namespace velvora::nfse {
namespace {

/// Two decimals and a decimal comma, without thousands points.
QString TextoDeValor(Currency valor)
{
    // 1234.5 gives 1234,50, and zero gives the text 0,00 rather than an empty one.
    return FormatarDecimal(valor, 2);
}

/// A city's name in capitals, without apostrophes; only a to z change, so accented letters are left as they are.
QString TextoDeCidade(QString nome)
{
    // The apostrophe leaves a space behind: Sant'Ana becomes SANT ANA, and São Paulo becomes SãO
    // PAULO.
    nome.replace('\'', ' ');
    for (QChar& c : nome)
        if (c >= 'a' && c <= 'z')
            c = QChar(c.unicode() - 'a' + 'A');
    return nome;
}

/// The taker's document without punctuation, or "CONSUMIDOR" for a final consumer.
QString DocumentoDoTomador(const QString& documento)
{
    QString texto = documento;
    // Only points, hyphens and slashes go; other characters stay. The capitals let GerarReg20Item
    // recognise the word consumidor however it was typed.
    texto.remove('.').remove('-').remove('/');
    for (QChar& c : texto)
        if (c >= 'a' && c <= 'z')
            c = QChar(c.unicode() - 'a' + 'A');
    return texto;
}

// Reads the note but writes to the writer, whose Reg30 totals it sets; that is why escritor is the
// one reference that is not const.
class EscritaCONAM {
public:
    EscritaCONAM(const Escrita& xml, const TNFSe& nota, const QString& quebra, TNFSeW_CONAM& escritor)
        : xml(xml), nota(nota), quebra(quebra), escritor(escritor)
    {
    }

    void GerarReg20Item() const
    {
        const TIdentificacaoRps& rps = nota.IdentificacaoRps;
        const TValores& valores = nota.Servico.Valores;
        const TDadosTomador& tomador = nota.Tomador;
        xml.Grupo("Reg20Item", [&] {
            // Each type other than trRPS is reported as RPC.
            Campo("TipoNFS", 1, 3, Obrigatorio, rps.Tipo == trRPS ? "RPS" : "RPC");
            xml.Campo(tcStr, "", "NumRps", 1, 9, Obrigatorio, rps.Numero, "Numero do RPS");
            xml.Campo(tcStr, "", "SerRps", 1, 3, Obrigatorio, rps.Serie.isEmpty() ? "001" : rps.Serie, "Serie do RPS");
            Campo("DtEmi", 1, 10, Obrigatorio, FormatarData(nota.DataEmissaoRps.date()));
            // Tests for stNormal, so each other state, not just plain withholding, gives SIM.
            Campo("RetFonte", 1, 3, Obrigatorio, valores.IssRetido == stNormal ? "NAO" : "SIM");
            Campo("CodSrv", 1, 5, Obrigatorio, nota.Servico.ItemListaServico);
            xml.Discriminacao("", "DiscrSrv", 1, 4000, Obrigatorio, nota.Servico.Discriminacao, quebra);
            Campo("VlNFS", 1, 16, Opcional, TextoDeValor(valores.ValorServicos));
            Campo("VlDed", 1, 16, Opcional, TextoDeValor(valores.ValorDeducoes));
            xml.Discriminacao("", "DiscrDed", 1, 4000, Obrigatorio, valores.JustificativaDeducao, quebra);
            Campo("VlBasCalc", 1, 16, Opcional, TextoDeValor(valores.BaseCalculo));
            Campo("AlqIss", 1, 5, Opcional, TextoDeValor(valores.Aliquota));
            Campo("VlIss", 1, 16, Opcional, TextoDeValor(valores.ValorIss));
            Campo("VlIssRet", 1, 16, Opcional, TextoDeValor(valores.ValorIssRetido));

            const QString documento = DocumentoDoTomador(tomador.IdentificacaoTomador.CpfCnpj);
            // A final consumer has the provider's city and state put in place of the taker's.
            // Street, number, district and CEP below still come from the taker.
            const TEndereco& cidadeDoTomador =
                documento == "CONSUMIDOR" ? nota.PrestadorServico.Endereco : tomador.Endereco;
            Campo("CpfCnpTom", 1, 14, Obrigatorio, documento);
            Campo("RazSocTom", 1, 60, Obrigatorio, tomador.RazaoSocial);
            Campo("TipoLogtom", 1, 10, Obrigatorio, tomador.Endereco.TipoLogradouro);
            Campo("LogTom", 1, 60, Obrigatorio, tomador.Endereco.Endereco);
            Campo("NumEndTom", 1, 10, Obrigatorio, tomador.Endereco.Numero);
            Campo("ComplEndTom", 1, 60, Opcional, tomador.Endereco.Complemento);
            Campo("BairroTom", 1, 60, Obrigatorio, tomador.Endereco.Bairro);
            Campo("MunTom", 1, 60, Obrigatorio, TextoDeCidade(cidadeDoTomador.xMunicipio));
            Campo("SiglaUFTom", 1, 2, Obrigatorio, cidadeDoTomador.UF);
            Campo("CepTom", 1, 8, Obrigatorio, SomenteNumeros(tomador.Endereco.CEP));
            // Keeps the last eight digits, which drops the area code: (11) 3333-4444 gives
            // 33334444. A shorter number is kept whole.
            Campo("Telefone", 0, 10, Obrigatorio, SomenteNumeros(tomador.Contato.Telefone).right(8));
            Campo("InscricaoMunicipal", 1, 20, Obrigatorio, tomador.IdentificacaoTomador.InscricaoMunicipal);

            // Only llpPrestador places the service at the provider's address; any other value uses
            // the taker's, even for a final consumer.
            const TEndereco& local =
                nota.LogradouLocalPrestacaoServico == llpPrestador ? nota.PrestadorServico.Endereco : tomador.Endereco;
            Campo("TipoLogLocPre", 1, 10, Obrigatorio, local.TipoLogradouro);
            Campo("LogLocPre", 1, 60, Obrigatorio, local.Endereco);
            Campo("NumEndLocPre", 1, 10, Obrigatorio, local.Numero);
            Campo("ComplEndLocPre", 1, 60, Opcional, local.Complemento);
            Campo("BairroLocPre", 1, 60, Obrigatorio, local.Bairro);
            Campo("MunLocPre", 1, 60, Obrigatorio, TextoDeCidade(local.xMunicipio));
            Campo("SiglaUFLocpre", 1, 2, Obrigatorio, local.UF);
            Campo("CepLocPre", 1, 8, Obrigatorio, SomenteNumeros(local.CEP));

            Campo("Email1", 1, 120, Obrigatorio, tomador.Contato.Email);
            // The taker's own address is Email1, so the copies are numbered from 2: index 0 gives
            // Email2.
            for (size_t i = 0; i < nota.email.size(); ++i)
                Campo("Email" + QByteArray::number(qsizetype(i) + 2), 1, 120, Obrigatorio, nota.email[i].emailCC);

            // These must be the same five rates as in the table of GerarReg30. A tax added only
            // there would be lost when it is the sole one, and a tax added only here could open an
            // empty Reg30.
            const Currency aliquotas[] = {valores.AliquotaPis, valores.AliquotaCofins, valores.AliquotaCsll,
                                          valores.AliquotaInss, valores.AliquotaIr};
            if (std::ranges::any_of(aliquotas, [](Currency aliquota) { return aliquota > Currency(0); }))
                GerarReg30(valores);
        });
    }

private:
    void Campo(QByteArrayView tag, int minimo, int maximo, Ocorrencia ocorrencia, const Valor& valor) const
    {
        xml.Campo(tcStr, "", tag, minimo, maximo, ocorrencia, valor);
    }

    void GerarReg30(const TValores& valores) const
    {
        struct Tributo {
            const char* sigla;
            Currency aliquota, valor;
        };
        const Tributo tributos[] = {
            {"PIS", valores.AliquotaPis, valores.ValorPis},    {"COFINS", valores.AliquotaCofins, valores.ValorCofins},
            {"CSLL", valores.AliquotaCsll, valores.ValorCsll}, {"INSS", valores.AliquotaInss, valores.ValorInss},
            {"IR", valores.AliquotaIr, valores.ValorIr},
        };
        // Reset at the start of each Reg30, so the totals do not build up over several notes; a
        // caller that sums a batch has to collect them after each one.
        escritor.QtdReg30 = 0;
        escritor.ValReg30 = 0;
        xml.Grupo("Reg30", [&] {
            for (const Tributo& tributo : tributos) {
                // The rate decides, not the amount: a tax with a value but no rate is left out of
                // the items, the count and the sum. With PIS at 0.65 and 6.50, COFINS at 3.00 and
                // 30.00 and the rest at zero, QtdReg30 is 2 and ValReg30 is 36.5.
                if (tributo.aliquota <= Currency(0))
                    continue;
                xml.Grupo("Reg30Item", [&] {
                    Campo("TributoSigla", 1, 6, Obrigatorio, tributo.sigla);
                    Campo("TributoAliquota", 1, 5, Opcional, TextoDeValor(tributo.aliquota));
                    Campo("TributoValor", 1, 16, Opcional, TextoDeValor(tributo.valor));
                });
                ++escritor.QtdReg30;
                escritor.ValReg30 += tributo.valor.ToDouble();
            }
        });
    }

    const Escrita& xml;
    const TNFSe& nota;
    const QString& quebra;
    TNFSeW_CONAM& escritor;
};

} // namespace

bool TNFSeW_CONAM::GerarXml()
{
    // The result is read from the alert list, so an alert left from the previous note would make
    // this one return false.
    Gerador.ListaDeAlertas.clear();
    Gerador.ArquivoFormatoXML.clear();
    const Escrita xml(Gerador);
    EscritaCONAM(xml, Nota(), QuebradeLinha, *this).GerarReg20Item();
    return Gerador.ListaDeAlertas.isEmpty();
}

} // namespace velvora::nfse
