/*
 * Writes one RPS as the NotaFiscal of the eGoverneISS layout. GerarXml stores the identifier, lets
 * a temporary EscritaEGoverneISS write the note, attaches the signature and finishes. Three
 * namespace prefixes are nested through scoped callbacks: one for NotaFiscal, one for its direct
 * children and one for the taker's content. The element order is fixed by the order of the calls.
 */
#include "dfe/nfse/escritores/egoverneiss.h"

#include "dfe/nfse/escritores/escrita.h"

namespace velvora::nfse {
namespace {

QString Logico(bool valor)
{
    // The layout takes its flags as words, which is why their fields are four to five characters
    // wide.
    return valor ? "true" : "false";
}

/// The elements of this layout carry no alert ID.
class EscritaEGoverneISS {
public:
    EscritaEGoverneISS(const Escrita& xml, const TNFSe& nota) : xml(xml), nota(nota) {}

    void GerarNotaFiscal() const;

private:
    void Campo(TdfeTipoCampo tipo, QByteArrayView tag, int minimo, int maximo, Ocorrencia ocorrencia,
               const Valor& valor) const
    {
        xml.Campo(tipo, "", tag, minimo, maximo, ocorrencia, valor);
    }

    void GerarPrestacaoServico() const;
    void GerarTomador() const;
    void GerarValores() const;

    const Escrita& xml;
    const TNFSe& nota;
};

void EscritaEGoverneISS::GerarNotaFiscal() const
{
    xml.ComPrefixo("rgm:", [&] {
        xml.Grupo("NotaFiscal", [&] {
            // The prefix changes inside the group, so NotaFiscal itself carries rgm: and its
            // children rgm1:. An element moved across one of these callbacks changes its
            // namespace.
            xml.ComPrefixo("rgm1:", [&] {
                Campo(tcDe4, "Aliquota", 1, 15, Obrigatorio, nota.Servico.Valores.Aliquota);
                Campo(tcStr, "Atividade", 1, 9, Obrigatorio, nota.Servico.CodigoTributacaoMunicipio);
                GerarPrestacaoServico();
                // The flag is the reverse of production: it is true unless Producao is snSim, so a
                // note not marked for production goes out as a test.
                Campo(tcStr, "Homologacao", 4, 5, Obrigatorio, Logico(nota.Producao != snSim));
                Campo(tcStr, "InformacoesAdicionais", 0, 2300, Opcional, nota.OutrasInformacoes);
                // This and SubstituicaoTributaria are constants; the note has no influence on
                // them.
                Campo(tcStr, "NotificarTomadorPorEmail", 5, 5, Obrigatorio, Logico(false));
                Campo(tcStr, "SubstituicaoTributaria", 5, 5, Obrigatorio, Logico(false));
                GerarTomador();
                const QString pais = nota.Tomador.Endereco.xPais.trimmed();
                // Goes by the country's name, not its code or the state. An empty name, Brasil and
                // BRASIL count as domestic; any other spelling, such as Brazil, gives true.
                const bool estrangeiro = !pais.isEmpty() && pais.compare("BRASIL", Qt::CaseInsensitive) != 0;
                Campo(tcStr, "TomadorEstrangeiro", 4, 5, Obrigatorio, Logico(estrangeiro));
                GerarValores();
            });
        });
    });
}

/// The place of the service, which is the provider's own address.
void EscritaEGoverneISS::GerarPrestacaoServico() const
{
    const TEndereco& endereco = nota.PrestadorServico.Endereco;
    Campo(tcStr, "CEPPrestacaoServico", 1, 36, Obrigatorio, endereco.CEP);
    // The provider's access key is no part of the address, but its place in the sequence is
    // between the CEP and the city.
    Campo(tcStr, "ChaveAutenticacao", 1, 36, Obrigatorio, nota.Prestador.ChaveAcesso);
    Campo(tcStr, "CidadePrestacaoServico", 1, 36, Obrigatorio, endereco.xMunicipio);
    Campo(tcStr, "EnderecoPrestacaoServico", 1, 36, Obrigatorio, endereco.Endereco);
    Campo(tcStr, "EstadoPrestacaoServico", 1, 36, Obrigatorio, endereco.UF);
}

void EscritaEGoverneISS::GerarTomador() const
{
    const TDadosTomador& tomador = nota.Tomador;
    const QString documento = SomenteNumeros(tomador.IdentificacaoTomador.CpfCnpj);
    const QString telefone = SomenteNumeros(tomador.Contato.Telefone);
    xml.Grupo("Tomador", [&] {
        // Opened inside the group, so Tomador keeps rgm1: while everything within it, the address
        // included, takes rgm2:.
        xml.ComPrefixo("rgm2:", [&] {
            // Both are written, the one that does not apply empty.
            Campo(tcStr, "CNPJ", 1, 14, Obrigatorio, EhCnpj(documento) ? documento : QString());
            // Whatever EhCnpj does not accept is written here, without a check of its length.
            Campo(tcStr, "CPF", 1, 14, Obrigatorio, EhCnpj(documento) ? QString() : documento);
            // Eleven digits are read as an area code with its leading zero: 01133334444 gives DDD
            // 011 and telephone 33334444. Ten digits give the first two, so 1133334444 yields 11.
            // Any other length leaves DDD empty but still passes it as mandatory.
            if (telefone.size() == 11)
                Campo(tcStr, "DDD", 0, 3, Opcional, telefone.left(3));
            else
                Campo(tcStr, "DDD", 0, 3, Obrigatorio, telefone.size() == 10 ? telefone.left(2) : QString());
            Campo(tcStr, "Email", 1, 120, Obrigatorio, tomador.Contato.Email);
            const TEndereco& endereco = tomador.Endereco;
            xml.Grupo("Endereco", [&] {
                Campo(tcStr, "Bairro", 1, 50, Obrigatorio, endereco.Bairro);
                Campo(tcStr, "CEP", 1, 8, Obrigatorio, SomenteNumeros(endereco.CEP));
                Campo(tcStr, "Cidade", 1, 50, Obrigatorio, endereco.xMunicipio);
                Campo(tcStr, "Complemento", 1, 30, Opcional, endereco.Complemento);
                Campo(tcStr, "Estado", 1, 8, Obrigatorio, endereco.UF);
                Campo(tcStr, "Logradouro", 1, 50, Obrigatorio, endereco.Endereco);
                Campo(tcStr, "Numero", 1, 9, Obrigatorio, endereco.Numero);
                Campo(tcStr, "Pais", 1, 8, Obrigatorio, endereco.xPais);
                Campo(tcStr, "TipoLogradouro", 0, 10, Obrigatorio, endereco.TipoLogradouro);
            });
            Campo(tcStr, "InscricaoMunicipal", 1, 11, Opcional, tomador.IdentificacaoTomador.InscricaoMunicipal);
            Campo(tcStr, "Nome", 1, 120, Obrigatorio, tomador.RazaoSocial);
            // The last eight digits, which complete the DDD taken above.
            Campo(tcStr, "Telefone", 0, 8, Obrigatorio, telefone.right(8));
        });
    });
}

// The amounts are copied as the note holds them. Only the service value and the deduction are
// mandatory; the withheld taxes are optional.
void EscritaEGoverneISS::GerarValores() const
{
    const TValores& valores = nota.Servico.Valores;
    Campo(tcDe2, "Valor", 1, 15, Obrigatorio, valores.ValorServicos);
    Campo(tcDe2, "ValorCSLL", 1, 15, Opcional, valores.ValorCsll);
    Campo(tcDe2, "ValorCOFINS", 1, 15, Opcional, valores.ValorCofins);
    Campo(tcDe2, "ValorDeducao", 1, 15, Obrigatorio, valores.ValorDeducoes);
    Campo(tcDe2, "ValorINSS", 1, 15, Opcional, valores.ValorInss);
    Campo(tcDe2, "ValorIR", 1, 15, Opcional, valores.ValorIr);
    Campo(tcDe2, "ValorOutrosImpostos", 1, 15, Opcional, valores.OutrasRetencoes);
    Campo(tcDe2, "ValorPisPasep", 1, 15, Opcional, valores.ValorPis);
}

} // namespace

bool TNFSeW_EGoverneISS::GerarXml()
{
    Comecar();
    TNFSe& nota = Nota();
    // Number 1.234 with series A gives 1234A; it is set before the signature is attached.
    nota.InfID.ID = SomenteNumeros(nota.IdentificacaoRps.Numero) + nota.IdentificacaoRps.Serie;
    const Escrita xml(Gerador);
    EscritaEGoverneISS(xml, nota).GerarNotaFiscal();
    AnexarAssinatura();
    // The body manages its own prefixes through ComPrefixo; this one is set after it and is in
    // force when Terminar runs.
    Gerador.Prefixo = "rgm:";
    return Terminar();
}

} // namespace velvora::nfse
