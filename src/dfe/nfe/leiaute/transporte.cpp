// The carrier, its vehicles and the volumes.
#include "base/numeros.h"
#include "dfe/nfe/leiaute/leiaute_nfe.h"

namespace velvora::nfe {
namespace {

void DescreverTransportador(const LeiauteNFe& xml, TTransporta& quem)
{
    // The tests run from left to right, so IEValida sees only a filled number other than ISENTO,
    // and only with the option on. The state is the carrier's own, taken when the rule runs
    // because `quem` is captured by reference.
    const auto inscricaoValida = [&](const QString& ie) {
        return !xml.Opcoes.ValidarInscricoes || ie.isEmpty() || ie.trimmed() == "ISENTO" || IEValida(ie, quem.UF);
    };
    xml.Se(Algum({quem.CNPJCPF, quem.xNome, quem.IE, quem.xEnder, quem.xMun, quem.UF})).Grupo("transporta", "X03", [&] {
        // Any of the six fields opens the group, so a carrier may have a name and no document.
        // This second condition keeps the document from being described in that case.
        xml.Se(Algum({quem.CNPJCPF})).CNPJCPF("X04", "X05", quem.CNPJCPF);
        xml.Campo(tcStr, "X06", "xNome", 1, 60, Opcional, quem.xNome, "Razão social ou nome");
        xml.Campo(tcStr, "X07", "IE", 2, 14, Opcional, EscritoComo(quem.IE, InscricaoEstadual), "Inscrição estadual")
            .Exigir(inscricaoValida);
        xml.Campo(tcStr, "X08", "xEnder", 1, 60, Opcional, quem.xEnder, "Endereço");
        xml.Campo(tcStr, "X09", "xMun", 1, 60, Opcional, quem.xMun, "Nome do município");
        xml.UF("X10", "UF", Opcional, quem.UF);
    });
}

void DescreverRetencao(const LeiauteNFe& xml, TretTransp& ret)
{
    // Amounts, text and the municipality's number are of different types, hence three tests. One
    // of them is enough, and then all six fields are mandatory: a CFOP alone also calls for the
    // amounts and the municipality.
    const bool retem =
        Algum({ret.vServ, ret.vBCRet, ret.pICMSRet, ret.vICMSRet}) || Algum({ret.CFOP}) || ret.cMunFG > 0;
    xml.Se(retem).Grupo("retTransp", "X11", [&] {
        xml.Dinheiro("X12", "vServ", Obrigatorio, ret.vServ, "Valor do serviço");
        xml.Dinheiro("X13", "vBCRet", Obrigatorio, ret.vBCRet, "Base da retenção");
        xml.Campo(tcDe2, "X14", "pICMSRet", 1, 5, Obrigatorio, ret.pICMSRet, "Alíquota da retenção");
        xml.Dinheiro("X15", "vICMSRet", Obrigatorio, ret.vICMSRet, "ICMS retido");
        xml.Campo(tcEsp, "X16", "CFOP", 4, 4, Obrigatorio, Digitos(ret.CFOP), "CFOP");
        xml.Campo(tcStr, "X17", "cMunFG", 7, 7, Obrigatorio, ret.cMunFG, "Município do fato gerador")
            .Exigir(ValidarMunicipio);
        // The model keeps this code as an integer, while the field is described as text of seven
        // characters. On a read the number is therefore taken from the tag's text here, after the
        // field has been handled.
        if (xml.Lendo())
            ret.cMunFG = int(ParaInteiro(xml.GrupoLido().Campo("cMunFG").Texto()));
    });
}

// The towing vehicle and the trailers have the same three fields under different IDs, which the
// caller gives in the order plate, state, RNTC.
void DescreverVeiculo(const LeiauteNFe& xml, std::array<const char*, 3> ids, TveicTransp& veiculo)
{
    xml.Campo(tcStr, ids[0], "placa", 6, 7, Obrigatorio, veiculo.placa, "Placa");
    xml.UF(ids[1], "UF", Obrigatorio, veiculo.UF);
    xml.Campo(tcStr, ids[2], "RNTC", 1, 20, Opcional, veiculo.RNTC, "Registro nacional de transportador");
}

void DescreverVolume(const LeiauteNFe& xml, TVol& volume)
{
    xml.Campo(tcInt, "X27", "qVol", 1, 15, Obrigatorio, volume.qVol, "Quantidade de volumes");
    xml.Campo(tcStr, "X28", "esp", 1, 60, Opcional, volume.esp, "Espécie");
    xml.Campo(tcStr, "X29", "marca", 1, 60, Opcional, volume.marca, "Marca");
    xml.Campo(tcStr, "X30", "nVol", 1, 60, Opcional, volume.nVol, "Numeração");
    xml.Campo(tcDe3, "X31", "pesoL", 1, 15, Opcional, volume.pesoL, "Peso líquido");
    xml.Campo(tcDe3, "X32", "pesoB", 1, 15, Opcional, volume.pesoB, "Peso bruto");
    // A list within a list: the seals belong to the volume being described, so they are handled
    // inside its group.
    xml.Lista("lacres", "X33", volume.Lacres, [&](TLacre& lacre) {
        xml.Campo(tcStr, "X34", "nLacre", 1, 60, Obrigatorio, lacre.nLacre, "Número do lacre");
    });
}

} // namespace

void DescreverTransporte(const LeiauteNFe& xml, TTransp& transp)
{
    // The freight mode is the one field here with no condition; the carrier, the withholding and
    // the vehicle each appear only if something in them is filled.
    xml.Codigo("X02", "modFrete", transp.modFrete, "Modalidade do frete");
    DescreverTransportador(xml, transp.Transporta);
    DescreverRetencao(xml, transp.retTransp);

    TveicTransp& veiculo = transp.veicTransp;
    // Any of the three fields opens the group, but the plate and the state are mandatory inside
    // it, so an RNTC alone calls for both.
    xml.Se(Algum({veiculo.placa, veiculo.UF, veiculo.RNTC})).Grupo("veicTransp", "X18", [&] {
        DescreverVeiculo(xml, {"X19", "X20", "X21"}, veiculo);
    });
    const auto descreverReboque = [&](TveicTransp& reboque) { DescreverVeiculo(xml, {"X23", "X24", "X25"}, reboque); };
    // Each trailer gets a group of its own, with X23 to X25, and the limit is 5. The towing
    // vehicle above is not counted in it.
    xml.Lista("reboque", "X22", transp.Reboque, descreverReboque).NoMaximo(5, "Reboque");
    xml.Campo(tcStr, "X25a", "vagao", 1, 20, Opcional, transp.vagao, "Vagão");
    xml.Campo(tcStr, "X25b", "balsa", 1, 20, Opcional, transp.balsa, "Balsa");
    xml.Lista("vol", "X26", transp.Vol, [&](TVol& volume) { DescreverVolume(xml, volume); });
}

} // namespace velvora::nfe
