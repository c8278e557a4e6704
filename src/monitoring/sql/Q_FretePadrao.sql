-- The freight mode new loads of the company take.
select p.frete_padrao from norda_ven.parametros p where p.codigo_empresa = :codigo_empresa
