/*
 * Writes the groups for the taker's address, the taker's contact and the construction work through
 * the Escrita it is given, keeping no state of its own. The order of the Campo calls is the order
 * of the elements in the XML. The address group is opened even for an empty address, while the
 * other two can be left out whole.
 */
#include "dfe/nfse/escritores/abrasf.h"

namespace velvora::nfse {

void EnderecoDoTomador(const Escrita& xml, const TEndereco& endereco, const FormaDoEndereco& forma)
{
    xml.Grupo("Endereco", [&] {
        xml.Campo(tcStr, "#39", "Endereco", 1, 125, Opcional, endereco.Endereco, "Logradouro");
        xml.Campo(tcStr, "#40", "Numero", 1, 10, Opcional, endereco.Numero, "Número");
        xml.Campo(tcStr, "#41", "Complemento", 1, 60, forma.Complemento, endereco.Complemento,
                  "Complemento (Endereço)");
        xml.Campo(tcStr, "#42", "Bairro", 1, 60, Opcional, endereco.Bairro, "Bairro");
        // Only the element names change with the form: code 3503208 and SP go out as
        // CodigoMunicipio and Uf, or as Cidade and Estado.
        xml.Campo(tcStr, "#43", forma.CidadeEEstado ? "Cidade" : "CodigoMunicipio", 7, 7, Opcional,
                  SomenteNumeros(endereco.CodigoMunicipio), "Código do Município");
        xml.Campo(tcStr, "#44", forma.CidadeEEstado ? "Estado" : "Uf", 2, 2, Opcional, endereco.UF, "Sigla da UF");
        if (forma.CodigoPais)
            xml.Campo(tcInt, "#34", "CodigoPais", 4, 4, Opcional, endereco.CodigoPais, "Código do País");
        xml.Campo(tcStr, "#45", "Cep", 8, 8, Opcional, SomenteNumeros(endereco.CEP), "CEP");
    });
}

void ContatoDoTomador(const Escrita& xml, const TContato& contato)
{
    // Either one is enough to open the group.
    if (contato.Telefone.isEmpty() && contato.Email.isEmpty())
        return;
    xml.Grupo("Contato", [&] {
        xml.Campo(tcStr, "#46", "Telefone", 1, 11, Opcional, SomenteNumeros(contato.Telefone), "Telefone");
        xml.Campo(tcStr, "#47", "Email", 1, 80, Opcional, contato.Email, "Endereço de Email");
    });
}

void ConstrucaoCivil(const Escrita& xml, const TDadosConstrucaoCivil& obra, const char* grupo)
{
    // The work's code alone decides: an Art without it is not written.
    if (obra.CodigoObra.isEmpty())
        return;
    xml.Grupo(grupo, [&] {
        xml.Campo(tcStr, "#51", "CodigoObra", 1, 15, Obrigatorio, obra.CodigoObra, "Código da Obra");
        xml.Campo(tcStr, "#52", "Art", 1, 15, Obrigatorio, obra.Art, "Arte");
    });
}

} // namespace velvora::nfse
