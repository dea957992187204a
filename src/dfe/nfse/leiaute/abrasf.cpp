/*
 * Describes the taker's address, the taker's contact and the civil-construction work to a layout
 * object, so that one description serves both the writer and the reader. Each function opens its
 * group and hands over each field with its code, accepted names, size range and occurrence, bound
 * by reference to the note's own member. Nothing is kept between calls: a group lands in whatever
 * group the caller has open, at the point of the call.
 */
#include "dfe/nfse/leiaute/abrasf.h"

namespace velvora::nfse {

void DescreverEnderecoDoTomador(const dfe::Leiaute& xml, TEndereco& endereco, const FormaDoEndereco& forma)
{
    // The street shares the group's name: only the group's own children are its fields.
    const dfe::Leiaute filhos = xml.SoFilhos();
    filhos.Grupo("Endereco", {}, [&] {
        filhos.Campo(tcStr, "#39", "Endereco", 1, 125, Opcional, endereco.Endereco, "Logradouro");
        filhos.Campo(tcStr, "#40", "Numero", 1, 10, Opcional, endereco.Numero, "Número");
        filhos.Campo(tcStr, "#41", "Complemento", 1, 60, forma.Complemento, endereco.Complemento,
                     "Complemento (Endereço)");
        filhos.Campo(tcStr, "#42", "Bairro", 1, 60, Opcional, endereco.Bairro, "Bairro");
        // Writing takes the first name of the pair, so the flag swaps the two instead of dropping
        // one; both stay readable.
        filhos.Campo(tcStr, "#43",
                     forma.CidadeEEstado ? Ou("Cidade", "CodigoMunicipio") : Ou("CodigoMunicipio", "Cidade"), 7, 7,
                     Opcional, Digitos(endereco.CodigoMunicipio), "Código do Município");
        filhos.Campo(tcStr, "#44", forma.CidadeEEstado ? Ou("Estado", "Uf") : Ou("Uf", "Estado"), 2, 2, Opcional,
                     endereco.UF, "Sigla da UF");
        if (forma.CodigoPais)
            filhos.Campo(tcInt, "#34", "CodigoPais", 4, 4, Opcional, endereco.CodigoPais, "Código do País");
        filhos.Campo(tcStr, "#45", "Cep", 8, 8, Opcional, Digitos(endereco.CEP), "CEP");
    });
}

void DescreverContatoDoTomador(const dfe::Leiaute& xml, TContato& contato)
{
    xml.Se(!contato.Telefone.isEmpty() || !contato.Email.isEmpty()).Grupo("Contato", {}, [&] {
        xml.Campo(tcStr, "#46", "Telefone", 1, 11, Opcional, Digitos(contato.Telefone), "Telefone");
        xml.Campo(tcStr, "#47", "Email", 1, 80, Opcional, contato.Email, "Endereço de Email");
    });
}

void DescreverConstrucaoCivil(const dfe::Leiaute& xml, TDadosConstrucaoCivil& obra, const Tags& grupo)
{
    // The code alone opens the group: an Art without a CodigoObra is not written, and with a code
    // both fields are mandatory.
    xml.Se(!obra.CodigoObra.isEmpty()).Grupo(grupo, {}, [&] {
        xml.Campo(tcStr, "#51", "CodigoObra", 1, 15, Obrigatorio, obra.CodigoObra, "Código da Obra");
        xml.Campo(tcStr, "#52", "Art", 1, 15, Obrigatorio, obra.Art, "Arte");
    });
}

} // namespace velvora::nfse
